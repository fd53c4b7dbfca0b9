# What `cmake --install` puts in place on Linux (and what `./dev package` packs as a Debian
# package with CPack): the app, its desktop entry, icons in the hicolor theme, the AppStream
# metainfo and the translation tables. Saved games stay in the user data directory; nothing
# here moves them.
include(GNUInstallDirs)

set(TABLESIDE_APP_ID "org.tableside.Tableside")
set(TABLESIDE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(TABLESIDE_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

install(TARGETS tableside
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE AND NOT ANDROID)
    # The PNG sizes are drawn from the one SVG at build time.
    qt_add_executable(tableside_icon_render tools/icon_render/main.cpp)
    set_target_properties(tableside_icon_render PROPERTIES MACOSX_BUNDLE OFF WIN32_EXECUTABLE OFF)
    target_link_libraries(tableside_icon_render PRIVATE Qt6::Gui Qt6::Svg)
    set(icon_dir "${CMAKE_BINARY_DIR}/icons/hicolor")
    set(icon_outputs)
    foreach(size IN LISTS TABLESIDE_ICON_SIZES)
        list(APPEND icon_outputs "${icon_dir}/${size}x${size}/apps/${TABLESIDE_APP_ID}.png")
    endforeach()
    add_custom_command(OUTPUT ${icon_outputs}
        COMMAND tableside_icon_render "${TABLESIDE_PACKAGING_DIR}/${TABLESIDE_APP_ID}.svg"
                "${icon_dir}" "${TABLESIDE_APP_ID}" ${TABLESIDE_ICON_SIZES}
        DEPENDS tableside_icon_render "${TABLESIDE_PACKAGING_DIR}/${TABLESIDE_APP_ID}.svg"
        COMMENT "Drawing the app icon at ${TABLESIDE_ICON_SIZES} px"
        VERBATIM)
    add_custom_target(tableside_icons ALL DEPENDS ${icon_outputs})

    install(DIRECTORY "${icon_dir}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES "${TABLESIDE_PACKAGING_DIR}/${TABLESIDE_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES "${TABLESIDE_PACKAGING_DIR}/${TABLESIDE_APP_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${TABLESIDE_PACKAGING_DIR}/${TABLESIDE_APP_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The translation tables: built into the app as well, installed for the system's tools.
foreach(lang en de)
    install(FILES "${CMAKE_BINARY_DIR}/tableside_${lang}.qm"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tableside/translations OPTIONAL)
endforeach()

# ./dev package: a Debian package of the above.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tableside")
set(CPACK_PACKAGE_VENDOR "The Tableside developers")
set(CPACK_PACKAGE_CONTACT "The Tableside developers <tableside@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Life counter for Magic: The Gathering")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "tableside")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The QML modules and plugins are loaded at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-dialogs, qml6-module-qtquick-shapes, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, qml6-module-qt-labs-folderlistmodel, qt6-image-formats-plugins, libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qml6-module-qtquick-virtualkeyboard, qt6-virtualkeyboard-plugin, at-spi2-core, fonts-noto-color-emoji")
include(CPack)

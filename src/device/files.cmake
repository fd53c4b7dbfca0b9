# On-screen keyboard avoidance and keyboard-aware fields
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)


# Device environment, window fitting and safe area
list(APPEND TABLESIDE_SOURCES
)
list(APPEND TABLESIDE_QML
)

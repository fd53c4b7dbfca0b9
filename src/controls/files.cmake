list(APPEND TABLESIDE_SOURCES
    src/controls/frame_ticker.h src/controls/frame_ticker.cpp
)

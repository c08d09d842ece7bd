// The window's icons in every size drawn for them, compiled into the program as ARGB32 pixels
// (0xAARRGGBB, not premultiplied, row after row) by the build step in tools/EmbedIcons.cpp.
#pragma once

struct WindowIconPixels {
    int width;
    int height;
    const unsigned int* pixels;
};

extern const WindowIconPixels kWindowIcons[];
extern const int kWindowIconCount;

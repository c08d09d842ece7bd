// The pen a canvas draws its lines with: always solid black, of a given width in pixels.
#pragma once

struct TPen {
    int Width = 1;
};

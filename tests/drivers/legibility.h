#pragma once

class QImage;

// The contrast a reader sees in an area of text: its most common colour, taken for the
// background, against the pixel that stands out from it most, the core of a letter.
double Legibility(const QImage& area);

#pragma once

// The cross-section view: the outline, the axes, the burnt-depth lines of the exposed edges
// and every bar as a disc coloured by its temperature, drawn from the inputs into an image.

#include "unt_wejscie.h"

class QImage;

// Draws into the whole image in logical pixels, so that an image with a device pixel ratio
// above 1 gets the same drawing, only sharper.
void Rysuj_Przekroj(const TWejscie& w, QImage& obraz);

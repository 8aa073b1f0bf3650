#pragma once

// The window's small pictures, drawn here rather than shipped as files.

#include <QImage>

QImage Obraz_Plomienia();    // 34 × 62, a flame
QImage Obraz_Flagi_Polski(); // 150 × 88, white over red
QImage Obraz_Flagi_UK();     // 164 × 82, the Union flag
QImage Obraz_Logo();         // 232 × 112, the program's mark, shown at 116 × 56 for sharp edges

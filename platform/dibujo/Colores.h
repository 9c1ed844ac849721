#pragma once
// Colour values as the pictures take them: &HBBGGRR, or &H80000000 plus the index
// of a system colour.
#include <cstdint>

#include <QColor>

// The RGB value (&HBBGGRR) of a colour value: a plain colour comes back unchanged,
// a system colour as its current value (from the application's palette when there
// is one), anything untranslatable as 0 (black).
uint32_t TraduzcaColor(uint32_t color);

// The QColor of a colour value, system colours translated.
QColor ColorQt(uint32_t color);

#pragma once
// Window layouts are given in twips: 15 to the pixel at 96 dots per inch.
inline constexpr int TwipsPorPixel = 15;

constexpr int Pixeles(double twips) { return int(twips / TwipsPorPixel + (twips < 0 ? -0.5 : 0.5)); }
constexpr int Twips(int pixeles) { return pixeles * TwipsPorPixel; }

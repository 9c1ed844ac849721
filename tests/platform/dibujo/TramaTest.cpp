// Pixel rules of the plain pixel work: which pixels a polygon and a line cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Trama.h"

namespace {

constexpr uint32_t Blanco = 0xFFFFFFFF, Tinta = 0xFF102030;

struct Lamina {
  int ancho, alto;
  std::vector<uint32_t> px;
  Lamina(int w, int h) : ancho(w), alto(h), px(static_cast<size_t>(w) * h, Blanco) {}
  Trama T() { return Trama(px.data(), ancho, alto, ancho); }
  uint32_t En(int x, int y) const { return px[static_cast<size_t>(y) * ancho + x]; }
  int Pintados() const {
    int n = 0;
    for (uint32_t p : px) n += p != Blanco;
    return n;
  }
  // Rows as text, '#' for a painted pixel, over a window of the sheet.
  std::vector<std::string> Filas(int x0, int y0, int x1, int y1) const {
    std::vector<std::string> r;
    for (int y = y0; y <= y1; ++y) {
      std::string f;
      for (int x = x0; x <= x1; ++x) f += En(x, y) == Blanco ? '.' : '#';
      r.push_back(f);
    }
    return r;
  }
};

TEST(Trama, RellenoPorCentrosYContornoCerrado) {
  const Punto caja[] = {{2, 1}, {6, 1}, {6, 4}, {2, 4}};
  Lamina relleno(9, 6);
  relleno.T().Relleno(caja, Tinta, false);
  // Centres inside: columns 2 to 5, rows 1 to 3 (right and bottom edges left out).
  EXPECT_EQ(relleno.Filas(0, 0, 8, 5), (std::vector<std::string>{
      ".........", "..####...", "..####...", "..####...", ".........", "........."}));
  Lamina contorno(9, 6);
  contorno.T().Contorno(caja, Tinta, false);
  EXPECT_EQ(contorno.Filas(0, 0, 8, 5), (std::vector<std::string>{
      ".........", "..#####..", "..#...#..", "..#...#..", "..#####..", "........."}));
}

TEST(Trama, TrianguloYReglaAlterna) {
  Lamina l(11, 11);
  const Punto tri[] = {{5, 0}, {10, 10}, {0, 10}};
  l.T().Relleno(tri, Tinta, false);
  EXPECT_EQ(l.En(5, 5), Tinta);
  EXPECT_EQ(l.En(1, 1), Blanco);
  EXPECT_EQ(l.En(5, 9), Tinta);
  // A star drawn in one stroke leaves its centre empty under the alternate rule.
  Lamina e(41, 41);
  const Punto estrella[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
  e.T().Relleno(estrella, Tinta, false);
  EXPECT_EQ(e.En(20, 21), Blanco);
  EXPECT_EQ(e.En(20, 5), Tinta);
  EXPECT_EQ(e.En(5, 15), Tinta);
}

TEST(Trama, LineaSinSuUltimoPixel) {
  struct Caso {
    Punto a, b;
    bool conFinal;
    int pixeles;
  };
  const Caso casos[] = {
      {{1, 1}, {8, 1}, false, 7}, {{8, 1}, {1, 1}, false, 7}, {{1, 1}, {8, 1}, true, 8},
      {{2, 0}, {2, 9}, false, 9}, {{2, 9}, {2, 0}, true, 10}, {{0, 0}, {9, 9}, false, 9},
      {{0, 9}, {5, 0}, false, 9}, {{4, 4}, {4, 4}, false, 0}, {{4, 4}, {4, 4}, true, 1},
  };
  for (const Caso& c : casos) {
    Lamina l(10, 10);
    l.T().Linea(c.a, c.b, Tinta, false, c.conFinal);
    EXPECT_EQ(l.Pintados(), c.pixeles) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    if (c.pixeles) {
      EXPECT_EQ(l.En(c.a.x, c.a.y), Tinta);
    }
  }
}

TEST(Trama, FueraDeLaLaminaSeRecorta) {
  Lamina l(10, 10);
  Trama t = l.T();
  t.Linea({-50, 5}, {50, 5}, Tinta, false);
  t.Linea({3, -50}, {3, 50}, Tinta, false);
  t.Linea({-5, -5}, {-1, 30}, Tinta, false);
  const Punto grande[] = {{-30, -30}, {30, -30}, {30, 2}, {-30, 2}};
  t.Relleno(grande, Tinta, false);
  EXPECT_EQ(l.Filas(0, 0, 9, 1), (std::vector<std::string>{"##########", "##########"}));
  EXPECT_EQ(l.En(0, 5), Tinta);
  EXPECT_EQ(l.En(3, 9), Tinta);
  EXPECT_EQ(l.Pintados(), 20 + 10 + 7);
  const Punto lejos[] = {{0, 0}, {2'000'000'000, 0}, {0, 3}};
  EXPECT_FALSE(t.Cabe(lejos));
  EXPECT_TRUE(t.Cabe(grande));
}

TEST(Trama, MascaraCombinaConLoQueHay) {
  Lamina l(4, 1);
  l.px = {0xFF00FFFF, 0xFF00FFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  l.T().Linea({0, 0}, {3, 0}, 0xFFFFFF00, true, true);
  EXPECT_EQ(l.px, (std::vector<uint32_t>{0xFF00FF00, 0xFF00FF00, 0xFFFFFF00, 0xFFFFFF00}));
}

TEST(Trama, CoberturaMezclaElColorConLoQueHay) {
  // Values where c * a / 255 is whole, so the blend has one right answer.
  struct Caso {
    uint8_t a;
    uint32_t color, fondo, resultado;
  };
  const Caso casos[] = {
      {0, 0xFF102030, 0xFFFFFFFF, 0xFFFFFFFF},
      {255, 0xFF102030, 0xFFFFFFFF, 0xFF102030},
      {51, 0xFF0A141E, 0xFFFFFFFF, 0xFFCED0D2},   // a fifth of the colour over white
      {204, 0xFF0A141E, 0xFFFFFFFF, 0xFF3B434B},  // four fifths
      {51, 0xFFFFFFFF, 0xFF000000, 0xFF333333},   // white over black
      {85, 0xFF3C0000, 0xFF00003C, 0xFF140028},   // a third
  };
  // Nine pixels wide, so that every lane of the four-pixel steps and the tail are used.
  for (const Caso& c : casos)
    for (int k = 0; k < 9; ++k) {
      std::vector<uint32_t> px(9, c.fondo);
      std::vector<uint8_t> cobertura(9, 0);
      cobertura[k] = c.a;
      Trama(px.data(), 9, 1, 9).Cobertura(0, 0, cobertura.data(), 9, 1, c.color);
      for (int x = 0; x < 9; ++x)
        EXPECT_EQ(px[x], x == k ? c.resultado : c.fondo) << int(c.a) << " en " << k << ", pixel " << x;
    }
}

TEST(Trama, CoberturaFueraDeLaLaminaSeRecorta) {
  struct Caso {
    int64_t x, y;
    int pintados;
  };
  const Caso casos[] = {
      {3, 3, 25}, {-2, 0, 15}, {8, 8, 4}, {-4, -4, 1}, {10, 0, 0}, {0, -5, 0},
      {-3'000'000'000, 2, 0}, {2, 3'000'000'000, 0}, {-2'147'483'648, -2'147'483'648, 0},
  };
  const std::vector<uint8_t> lleno(25, 255);
  for (const Caso& c : casos) {
    Lamina l(10, 10);
    l.T().Cobertura(c.x, c.y, lleno.data(), 5, 5, Tinta);
    EXPECT_EQ(l.Pintados(), c.pintados) << c.x << "," << c.y;
  }
}

}  // namespace

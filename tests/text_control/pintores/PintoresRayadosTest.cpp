// The custom and the flat look's scroll-bar parts, read pixel by pixel from the part
// images they paint. Expected colours are the looks' own: the default colours shaded by
// the amounts each row or column is meant to carry.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <set>
#include <vector>
#include <utility>

#include "PartesPrueba.h"
#include "PintoresQorMText.h"

using namespace qormtext;
using namespace qormtext::prueba;

namespace {

// The up chevron of an 18 x 18 button, and the down one, as the buttons must show them.
Puntos Chevron(bool arriba, int dx = 0, int dy = 0) {
  Puntos p;
  // Adds a vertical run of pixels from row ya to row yb inclusive, moved by (dx, dy); the shift
  // lets the 17 x 17 buttons reuse the 18 x 18 shape one pixel up and to the left.
  auto columna = [&](int x, int ya, int yb) {
    for (int y = ya; y <= yb; ++y) p.insert({x + dx, y + dy});
  };
  // The up chevron's point is column 9, rows 6 to 8, three pixels thick; each column outward
  // starts one row lower, down to the single pixels of columns 5 and 13 at row 10.
  if (arriba) {
    columna(9, 6, 8), columna(8, 7, 9), columna(10, 7, 9), columna(7, 8, 10), columna(11, 8, 10);
    columna(6, 9, 11), columna(12, 9, 11), columna(5, 10, 10), columna(13, 10, 10);
  } else {
    // The down chevron mirrors the up one about row 9 (y becomes 18 - y): rows 6-8 of column 9
    // become 10-12, and row 10 of columns 5 and 13 becomes row 8.
    columna(9, 10, 12), columna(8, 9, 11), columna(10, 9, 11), columna(7, 8, 10), columna(11, 8, 10);
    columna(6, 7, 9), columna(12, 7, 9), columna(5, 8, 8), columna(13, 8, 8);
  }
  return p;
}

// Amounts of the striped ground of an 18-wide part, column 17 first.
constexpr int kRayado18[18] = {0, -2, -3, -5, -7, -8, -10, -12, -13, -15, -17, -18, -20, -22, -23, -25, -27, -28};

}  // namespace

TEST(QorMTextPintorCustom, ColoresPorOmisionDeCadaParte) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  QImage up = Parte(18, 18), barra = Parte(18, 40), fondo = Parte(18, 40);
  pintor.DibujeUp(e, up, Normal);
  pintor.DibujeBarra(e, barra, Normal);
  pintor.DibujeFondo(e, fondo);
  // Each case holds a reference to one of the images above, so the images must be declared before
  // the table and live as long as it does.
  struct Caso { const char* que; const QImage& img; int x, y; uint32_t esperado; };
  // The top-left corner of the up button is expected to stay at kFondoPartes, a colour no shade of
  // the looks yields, which shows the painter left that pixel untouched.
  const Caso casos[] = {
      {"contorno", up, 1, 0, Rgb(100, 124, 161)},
      {"sombra interior", up, 16, 5, Rgb(130, 154, 197)},
      {"cara, fila 2", up, 3, 2, Rgb(180, 204, 253)},
      {"fila 1", up, 3, 1, Rgb(183, 207, 255)},
      {"(0, 0) sin pintar", up, 0, 0, kFondoPartes},
      {"estrías claras del agarre", barra, 6, 16, Rgb(190, 214, 255)},
      {"fondo, columna derecha", fondo, 17, 20, kBlanco},
  };
  for (const Caso& c : casos) EXPECT_EQ(Pixel(c.img, c.x, c.y), c.esperado) << c.que;
}

TEST(QorMTextPintorCustom, CaraDeLosBotonesOscureceFilaAFila) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  struct Caso { uint8_t estado; uint32_t cara; int cantidades[17]; };
  const Caso casos[] = {
      {Normal, Rgb(180, 204, 253), {3, 0, -3, -6, -8, -11, -14, -17, -19, -22, -25, -28, -31, -33, -36, -39, -42}},
      {Iluminada, Aj(kCustom, 30), {2, 0, -2, -3, -4, -6, -8, -9, -10, -12, -14, -15, -16, -18, -20, -21, -22}},
  };
  for (const Caso& c : casos) {
    QImage up = Parte(18, 18), down = Parte(18, 18);
    pintor.DibujeUp(e, up, c.estado);
    pintor.DibujeDown(e, down, c.estado);
    // Rows 16 and 17 carry the shadow and the outline; the face shows at column 3 above
    // them, and in the down button's bottom corners.
    for (int y = 1; y <= 15; ++y) EXPECT_EQ(Pixel(up, 3, y), AjP(c.cara, c.cantidades[y - 1])) << int(c.estado) << " fila " << y;
    // The down button's bottom corners carry the seventeenth amount, the same one the up button
    // would give row 17.
    EXPECT_EQ(Pixel(down, 0, 17), AjP(c.cara, c.cantidades[16])) << int(c.estado);
    EXPECT_EQ(Pixel(down, 17, 17), AjP(c.cara, c.cantidades[16])) << int(c.estado);
  }
  // A step of 50 / 24 in single precision puts row 20 at -37, not at the tie -37.5.
  QImage alto = Parte(18, 24);
  pintor.DibujeUp(e, alto, Normal);
  // Rgb(180, 204, 253) is the Normal face of the first case, so only the taller part's own step
  // changes the amount.
  EXPECT_EQ(Pixel(alto, 3, 20), AjP(Rgb(180, 204, 253), -37));
}

// A pressed up button and a hot down button show the same glyph as the normal ones, so the arrow's
// place does not depend on the state; a 17-pixel button moves it one pixel up and left.
TEST(QorMTextPintorCustom, FlechasCentradasEnElBoton) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  QImage up = Parte(18, 18), down = Parte(18, 18), up17 = Parte(17, 17), down17 = Parte(17, 17);
  pintor.DibujeUp(e, up, Presionada);
  pintor.DibujeDown(e, down, Normal);
  pintor.DibujeUp(e, up17, Normal);
  pintor.DibujeDown(e, down17, Iluminada);
  EXPECT_EQ(PixelesDe(up, kFlecha), Chevron(true));
  EXPECT_EQ(PixelesDe(down, kFlecha), Chevron(false));
  EXPECT_EQ(PixelesDe(up17, kFlecha), Chevron(true, -1, -1));
  EXPECT_EQ(PixelesDe(down17, kFlecha), Chevron(false, -1, -1));
}

TEST(QorMTextPintorCustom, BotonDeshabilitadoSinSombraYConFlechaGris) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  const uint32_t base = AjP(kCustom, 90);
  // 160 + 90 = 250 in red, while green and blue would pass 255 and come out at 255; asserting this
  // pins the face that the later expectations shade.
  ASSERT_EQ(base, Rgb(250, 255, 255));
  for (bool arriba : {true, false}) {
    QImage img = Parte(18, 18);
    arriba ? pintor.DibujeUp(e, img, Deshabilitada) : pintor.DibujeDown(e, img, Deshabilitada);
    EXPECT_TRUE(PixelesDe(img, kFlecha).empty());
    // The disabled glyph is drawn in the shadow colour lightened by 30, in exactly the chevron's
    // pixels, and no pixel takes the inner shadow's colour.
    EXPECT_EQ(PixelesDe(img, AjP(kSombra, 30)), Chevron(arriba));
    EXPECT_TRUE(PixelesDe(img, AjP(kCustom, -30)).empty()) << "sombra interior";
    EXPECT_EQ(Pixel(img, 5, 0), AjP(base, -60));
    EXPECT_EQ(Pixel(img, 16, 4), AjP(Aj(base, 30), -6)) << "la cara, no la sombra";
  }
}

TEST(QorMTextPintorCustom, FondoEnColumnasYBordeSegunDesplazamiento) {
  EntornoPintor e = Entorno();
  PintorCustom pintor;
  for (int primera : {0, 1, 7}) {
    e.PrimeraLinea = primera;
    QImage fondo = Parte(18, 40);
    pintor.DibujeFondo(e, fondo);
    for (int x = 1; x < 18; ++x)
      for (int y : {0, 39}) EXPECT_EQ(Pixel(fondo, x, y), AjP(kBlanco, kRayado18[17 - x])) << x;
    // Rgb(100, 124, 161) is the same outline the buttons show; a track not scrolled (PrimeraLinea
    // 0) gets the lightened shadow on its left edge instead.
    const uint32_t borde = primera > 0 ? Rgb(100, 124, 161) : AjP(kSombra, 30);
    for (int y : {0, 20, 39}) EXPECT_EQ(Pixel(fondo, 0, y), borde) << primera;
  }
}

TEST(QorMTextPintorCustom, FondoPresionadoDebajoOEncimaDeLaBarra) {
  EntornoPintor e = Entorno();
  e.TopFondo = 18;
  // Columns 17, 16 and 1 of the pressed stretch: twice the ground's step.
  const std::pair<int, int> presionado[] = {{17, 0}, {16, -3}, {1, -53}};
  struct Caso { uint8_t lado; float top, alto; int desde, hasta; };
  const Caso casos[] = {
      {DebajoBarra, 28.6f, 10.2f, 21, 39},  // thumb bottom at track row round(20.8) = 21
      {EncimaBarra, 28.6f, 10.2f, 0, 10},   // thumb top at round(10.6) = 11
      {EncimaBarra, 18.0f, 10.0f, 0, -1},   // thumb at the very top: nothing pressed
      {DebajoBarra, 48.0f, 10.0f, 0, -1},   // thumb at the very bottom
      {7, 28.6f, 10.2f, 0, 10},             // any side but 0 is above
  };
  // The custom and the flat look are expected to press the track alike; only the base colour of
  // the left edge differs.
  for (const auto& pintor : {std::shared_ptr<PintorQorMText>(new PintorCustom), std::shared_ptr<PintorQorMText>(new PintorFlat)}) {
    for (const Caso& c : casos) {
      e.TopBarra = c.top, e.AltoBarra = c.alto;
      e.PrimeraLinea = 0;
      QImage img = Parte(18, 40);
      pintor->DibujeFondoPush(e, img, c.lado);
      for (int y = 0; y < 40; ++y) {
        // Worked: TopBarra 28.6 minus TopFondo 18 is 10.6, plus AltoBarra 10.2 is 20.8, so the
        // stretch below runs from track row 21 to 39, and the stretch above from row 0 to 10.
        const bool dentro = y >= c.desde && y <= c.hasta;
        for (auto [x, cantidad] : presionado) {
          const int esperada = dentro ? cantidad : kRayado18[17 - x];
          ASSERT_EQ(Pixel(img, x, y), AjP(kBlanco, esperada)) << int(c.lado) << " " << x << "," << y;
        }
        // The left edge is the look's base darkened by 60 in every row, pressed or not, even
        // though PrimeraLinea is 0, where the custom unpressed track shows the shadow instead.
        const uint32_t base = dynamic_cast<PintorCustom*>(pintor.get()) ? kCustom : kFlat;
        ASSERT_EQ(Pixel(img, 0, y), AjP(base, -60)) << "borde oscuro";
      }
    }
  }
}

TEST(QorMTextPintorCustom, AgarreSoloEnBarrasAltas) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  struct Caso { int alto, primeraFila; };
  // The first grip row is (alto - 8) / 2 for the 8-row grip: 40 gives 16, 18 gives 5; 17 is below
  // Entorno's AnchoScroll of 18 and shows no grip.
  const Caso casos[] = {{40, 16}, {18, 5}, {17, -1}, {8, -1}};
  const uint32_t claro = Rgb(190, 214, 255), oscuro = Rgb(100, 124, 161);
  for (const Caso& c : casos) {
    QImage barra = Parte(18, c.alto);
    pintor.DibujeBarra(e, barra, Normal);
    Puntos claros = PixelesDe(barra, claro);
    if (c.primeraFila < 0) {
      EXPECT_TRUE(claros.empty()) << c.alto;
      continue;
    }
    Puntos esperados;
    // Light lines sit at even offsets 0, 2, 4, 6 across columns 6 to 12, and dark outline-coloured
    // lines at the odd offsets between them.
    for (int i = 0; i < 8; i += 2)
      for (int x = 6; x <= 12; ++x) esperados.insert({x, c.primeraFila + i});
    EXPECT_EQ(claros, esperados) << c.alto;
    for (int x = 6; x <= 12; ++x)
      for (int i = 1; i < 8; i += 2) EXPECT_EQ(Pixel(barra, x, c.primeraFila + i), oscuro) << c.alto;
    // Columns 5 and 13 lie just outside the grip, so they must not carry its dark lines.
    EXPECT_NE(Pixel(barra, 5, c.primeraFila + 1), oscuro);
    EXPECT_NE(Pixel(barra, 13, c.primeraFila + 1), oscuro);
  }
}

TEST(QorMTextPintorCustom, BarraEnDegradadoHorizontal) {
  const EntornoPintor e = Entorno();
  PintorCustom pintor;
  // Column 15 is the last one the shadow and the outline leave showing.
  struct Caso { uint8_t estado; uint32_t cara; int columna1, columna15; };
  const Caso casos[] = {{Normal, Aj(kCustom, 20), 2, -22}, {Iluminada, Aj(kCustom, 30), 1, -14}, {Presionada, Aj(kCustom, -10), 2, -22}};
  for (const Caso& c : casos) {
    QImage barra = Parte(18, 12);  // shorter than the bar is wide: no grip
    pintor.DibujeBarra(e, barra, c.estado);
    // Across a row: outline in columns 0 and 17, inner shadow in 16, and a face shaded from column
    // 1 (lighter) through column 2 (plain) to column 15 (darkest).
    EXPECT_EQ(Pixel(barra, 0, 3), Rgb(100, 124, 161));
    EXPECT_EQ(Pixel(barra, 1, 3), AjP(c.cara, c.columna1)) << int(c.estado);
    EXPECT_EQ(Pixel(barra, 2, 3), c.cara) << int(c.estado);
    EXPECT_EQ(Pixel(barra, 15, 3), AjP(c.cara, c.columna15)) << int(c.estado);
    EXPECT_EQ(Pixel(barra, 16, 3), Rgb(130, 154, 197));
    EXPECT_EQ(Pixel(barra, 17, 3), Rgb(100, 124, 161));
    // At the thumb's bottom, rows 10 and 11, the inner shadow and the outline turn the corner one
    // column further in.
    EXPECT_EQ(Pixel(barra, 15, 10), Rgb(130, 154, 197));
    EXPECT_EQ(Pixel(barra, 16, 11), Rgb(100, 124, 161));
  }
}

TEST(QorMTextPintorFlat, ColoresYFondoDeLosBotones) {
  const EntornoPintor e = Entorno();
  PintorFlat pintor;
  struct Caso { uint8_t estado; uint32_t cara; };
  const Caso casos[] = {{Normal, kFlat}, {Iluminada, Rgb(207, 227, 255)}, {Presionada, Rgb(167, 187, 227)}};
  for (const Caso& c : casos) {
    QImage up = Parte(18, 18);
    pintor.DibujeUp(e, up, c.estado);
    // Row 1 shows the striped ground with the track's own amounts; the outline runs along row 0
    // and column 0, and the inner frame along rows and columns 2 and 15.
    for (int x = 1; x < 18; ++x) EXPECT_EQ(Pixel(up, x, 1), AjP(kBlanco, kRayado18[17 - x])) << "suelo " << x;
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(Pixel(up, i, 0), Rgb(117, 137, 163));
      EXPECT_EQ(Pixel(up, 0, i), Rgb(117, 137, 163));
    }
    for (int i = 2; i <= 15; ++i)
      for (auto [x, y] : {std::pair{i, 2}, {i, 15}, {2, i}, {15, i}}) EXPECT_EQ(Pixel(up, x, y), Rgb(147, 167, 200));
    EXPECT_EQ(Pixel(up, 4, 4), c.cara);
    EXPECT_EQ(Pixel(up, 14, 14), c.cara);
    EXPECT_EQ(PixelesDe(up, kFlecha), Chevron(true));
  }
  QImage down = Parte(18, 18);
  pintor.DibujeDown(e, down, Normal);
  for (int i = 0; i < 18; ++i) {
    EXPECT_EQ(Pixel(down, 0, i), Rgb(117, 137, 163));
    EXPECT_EQ(Pixel(down, i, 17), Rgb(117, 137, 163));
  }
  // The down button's frame is turned: outline on the left and bottom, white in column 17, and the
  // top row shows the ground, column 5 at amount kRayado18[12] = -20.
  EXPECT_EQ(Pixel(down, 17, 5), kBlanco);
  EXPECT_EQ(Pixel(down, 5, 0), AjP(kBlanco, kRayado18[12]));
  EXPECT_EQ(PixelesDe(down, kFlecha), Chevron(false));
}

TEST(QorMTextPintorFlat, BotonDeshabilitadoSinCara) {
  const EntornoPintor e = Entorno();
  PintorFlat pintor;
  QImage up = Parte(18, 18);
  pintor.DibujeUp(e, up, Deshabilitada);
  EXPECT_TRUE(PixelesDe(up, kFlat).empty());
  // Disabled, the face is left out, so (4, 4) shows column 4's ground amount kRayado18[13]; the
  // inner frame stays.
  EXPECT_EQ(Pixel(up, 4, 4), AjP(kBlanco, kRayado18[13]));
  EXPECT_EQ(Pixel(up, 2, 2), Rgb(147, 167, 200));
  EXPECT_EQ(PixelesDe(up, AjP(kSombra, 30)), Chevron(true));
}

TEST(QorMTextPintorFlat, BarraConAgarreYFondoConBordeOscuro) {
  EntornoPintor e = Entorno();
  PintorFlat pintor;
  struct Caso { int alto; std::vector<int> filas; };
  // The flat grip draws dark lines on rows (alto - 8) / 2 + 1 onward every second row, across
  // columns 7 to 12: 40 gives 17, 16 gives 5, and a 15-row thumb has none.
  const Caso casos[] = {{40, {17, 19, 21, 23}}, {16, {5, 7, 9, 11}}, {15, {}}};
  for (const Caso& c : casos) {
    QImage barra = Parte(18, c.alto);
    pintor.DibujeBarra(e, barra, Normal);
    Puntos esperados;
    for (int y : c.filas)
      for (int x = 7; x <= 12; ++x) esperados.insert({x, y});
    EXPECT_EQ(PixelesDe(barra, kFlecha), esperados) << c.alto;
    EXPECT_EQ(Pixel(barra, 0, 3), Rgb(117, 137, 163));
    EXPECT_EQ(Pixel(barra, 1, 3), AjP(kBlanco, -27));
    EXPECT_EQ(Pixel(barra, 2, 3), Rgb(147, 167, 200));
    EXPECT_EQ(Pixel(barra, 15, 3), Rgb(147, 167, 200));
    EXPECT_EQ(Pixel(barra, 5, 0), Rgb(147, 167, 200));
    EXPECT_EQ(Pixel(barra, 4, 3), kFlat);
    EXPECT_EQ(Pixel(barra, 17, 3), kBlanco);
  }
  for (int primera : {0, 4}) {
    e.PrimeraLinea = primera;
    QImage fondo = Parte(18, 30);
    pintor.DibujeFondo(e, fondo);
    // Unlike the custom look, the flat track's left edge is the outline colour whether
    // PrimeraLinea is 0 or 4.
    EXPECT_EQ(Pixel(fondo, 0, 10), Rgb(117, 137, 163)) << primera;
    EXPECT_EQ(Pixel(fondo, 1, 10), AjP(kBlanco, -27));
  }
}

// Parts of any size paint without failing: none at all, a pixel, and a track far longer
// than a 16-bit count.
TEST(QorMTextPintores, CualquierTamanoSePinta) {
  EntornoPintor e = Entorno();
  // The thumb lies far below every short part, and inside the 40000-row one only near row 20000.
  e.TopFondo = 18, e.TopBarra = 20000, e.AltoBarra = 40;
  const std::pair<int, int> tamanos[] = {{0, 0}, {0, 18}, {18, 0}, {1, 1}, {2, 3}, {5, 5}, {18, 40000}};
  for (const auto& pintor : {std::shared_ptr<PintorQorMText>(new PintorCustom), std::shared_ptr<PintorQorMText>(new PintorFlat)}) {
    for (auto [w, h] : tamanos) {
      for (uint8_t estado = 0; estado <= 3; ++estado) {
        QImage img = Parte(w, h);
        pintor->DibujeUp(e, img, estado);
        pintor->DibujeDown(e, img, estado);
        pintor->DibujeBarra(e, img, estado);
        pintor->DibujeFondo(e, img);
        pintor->DibujeFondoPush(e, img, estado % 2);
        // Painting must not change the part's size, including parts with no width or no height.
        EXPECT_EQ(img.size(), Parte(w, h).size());
      }
    }
    QImage largo = Parte(18, 40000);
    pintor->DibujeFondoPush(e, largo, DebajoBarra);
    // Worked: TopBarra 20000 minus TopFondo 18 plus AltoBarra 40 puts the thumb's bottom at track
    // row 20022, so row 39999 is in the pressed stretch (column 1 at -53) and row 100, above the
    // thumb, shows the plain ground (-27).
    EXPECT_EQ(Pixel(largo, 1, 39999), AjP(kBlanco, -53)) << "the stretch reaches the track's end";
    EXPECT_EQ(Pixel(largo, 1, 100), AjP(kBlanco, -27));
  }
}

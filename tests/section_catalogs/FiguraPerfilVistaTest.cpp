// The preview's figures through the recorder: the worked 200 x 240 check of both
// sections, a zero dimension, the background grid.
#include <gtest/gtest.h>

#include "FiguraPerfilVista.h"
#include "LienzoGrabador.h"

namespace {

std::vector<Trazo> DeTipo(const LienzoGrabador& l, Trazo::Tipo tipo) {
  std::vector<Trazo> t;
  // Traces are copied in recording order, so the indices below follow drawing order.
  for (const Trazo& x : l.Trazos())
    if (x.tipo == tipo) t.push_back(x);
  return t;
}

// Lines of the background grid: those in its colour.
size_t LineasFondo(const LienzoGrabador& l) {
  size_t n = 0;
  // A line counts as grid only when its pen colour matches exactly.
  for (const Trazo& t : DeTipo(l, Trazo::Linea)) n += t.pluma.color == 0xEFE8E2;
  return n;
}

}  // namespace

TEST(FiguraPerfilVista, TheWorkedSectionGivesTheOutlineOfEachShape) {
  // The same dimensions feed both shapes, and the expected label texts show that the fourth value,
  // 7, is the tw.
  const CotasPerfil s{300, 150, 10, 7};
  struct Caso {
    void (*dibujar)(Lienzo&, const CotasPerfil&, QChar);
    std::vector<Punto> contorno;
    // This is the x of the tw label. The double-T's right web face at 101 puts it at 111, and the
    // U's web face at 67 puts it at 77.
    int32_t textoTwX;
  };
  const Caso casos[] = {
      {DibujeDobleTee,
       {{65, 50}, {135, 50}, {135, 55}, {101, 55}, {101, 185}, {135, 185}, {135, 189}, {65, 189},
        {65, 185}, {98, 185}, {98, 55}, {65, 55}},
       111},
      {DibujeSeccionU,
       {{64, 48}, {136, 48}, {136, 53}, {67, 53}, {67, 187}, {136, 187}, {136, 192}, {64, 192}},
       77},
  };
  for (const Caso& c : casos) {
    LienzoGrabador l(200, 240);
    c.dibujar(l, s, u',');
    // Every drawing starts by clearing the picture.
    ASSERT_EQ(l.Trazos().front().tipo, Trazo::Cls);
    const auto poligonos = DeTipo(l, Trazo::Poligono);
    ASSERT_EQ(poligonos.size(), 1u);
    EXPECT_EQ(poligonos[0].puntos, c.contorno);
    EXPECT_EQ(poligonos[0].colorRelleno, 0xB6B19Cu);
    EXPECT_EQ(poligonos[0].relleno, int(RellenoSolido));
    EXPECT_EQ(poligonos[0].pluma, (Pluma{PlumaInterior, 1, 0x3F3D2E}));
    size_t rojas = 0;
    for (const Trazo& t : DeTipo(l, Trazo::Linea)) rojas += t.pluma.color == 0x0000FF;
    // Both shapes use exactly 15 red dimension lines.
    EXPECT_EQ(rojas, 15u);
    // The grid covers the picture every 30 pixels: 8 lines across, 10 down.
    EXPECT_EQ(LineasFondo(l), 9u + 9u);
    const auto textos = DeTipo(l, Trazo::Texto);
    ASSERT_EQ(textos.size(), 4u);
    EXPECT_EQ(textos[0].texto, "300");
    EXPECT_EQ(textos[0].escapement, 900);
    EXPECT_EQ(textos[1].texto, "150");
    // Depth and width print without decimals, while the thicknesses get one decimal and the
    // decimal comma passed in.
    EXPECT_EQ(textos[2].texto, "7,0");
    EXPECT_EQ(textos[3].texto, "10,0");
    EXPECT_EQ(textos[2].fuente.tamano, 7);
    EXPECT_EQ(textos[2].colorTexto, 0x80000012u);
    // tw sits 10 pixels right of the right web face.
    EXPECT_EQ(textos[2].puntos[0].x, c.textoTwX);
    // After drawing, the picture's own pen and a transparent fill are set back.
    EXPECT_EQ(l.PenActual(), Pluma::Propia());
    EXPECT_EQ(l.FillStyle(), int(RellenoTransparente));
  }
}

TEST(FiguraPerfilVista, AZeroDimensionLeavesTheGridAlone) {
  // A zero in the first or the fourth dimension is tested.
  for (const CotasPerfil s : {CotasPerfil{0, 150, 10, 7}, CotasPerfil{300, 150, 10, 0}}) {
    LienzoGrabador l(200, 240);
    DibujeSeccionU(l, s, u'.');
    EXPECT_EQ(LineasFondo(l), 18u);
    // One clear plus the 18 grid lines, and no outline, marks or labels.
    EXPECT_EQ(l.Trazos().size(), 1u + 18u);
  }
}

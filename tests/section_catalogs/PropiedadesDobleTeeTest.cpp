// The double-T section's twelve properties and their texts, the wider flange B, the
// flanges taken apart, and every geometry that has no properties.
#include <gtest/gtest.h>

#include <QLabel>
#include <array>
#include <cmath>
#include <limits>

#include "DialogosGuion.h"
#include "LienzoGrabador.h"
#include "PropiedadesDobleTee.h"
#include "SeccionDobleTee.h"
#include "VentanasPrueba.h"

namespace {

DimensionesDobleTee Simetrica(double d, double tw, double bf, double tf) {
  return {d, tw, bf, tf, bf, tf};
}

TEST(PropiedadesDobleTee, KnownSectionsShowTheirTwelveTextsUnderBothSeparatorConventions) {
  struct Caso {
    DimensionesDobleTee s;
    std::array<const char*, 12> punto;  // point decimals, comma grouping
  } casos[] = {
      {Simetrica(300, 10, 150, 15),
       {"72.00", "10,786.5", "719.1", "12.24", "846.0", "112.80", "3.43", "3.96", "41.746",
        "171,334.0", "823.5", "175.5"}},
      {Simetrica(200, 6, 100, 8.5),
       {"27.98", "1,866.0", "186.6", "8.17", "142.0", "28.40", "2.25", "2.62", "5.322",
        "12,988.1", "213.0", "44.1"}},
      // Unequal flanges (h = 288): A, Ix, Iy and B = 210 take both flanges; rT, J, Cw
      // and the web d - 2 tf1 = 292 of Zy the top one alone.
      {{320, 9, 160, 14, 210, 18},
       {"86.12", "15,667.8", "979.2", "13.49", "1,868.8", "177.98", "4.66", "4.23", "35.545",
        "223,727.6", "1,107.4", "245.3"}},
  };
  for (const Caso& c : casos) {
    const auto p = CalculePropiedadesDobleTee(c.s);
    ASSERT_TRUE(p);
    const auto punto = TextosPropiedadesDobleTee(*p, u'.', u',');
    const auto coma = TextosPropiedadesDobleTee(*p, u',', u'.');
    for (size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(punto[i], c.punto[i]) << i;
      QString otra = QString(c.punto[i]).replace(',', '#').replace('.', ',').replace('#', '.');
      EXPECT_EQ(coma[i], otra) << i;
    }
  }
}

TEST(PropiedadesDobleTee, SyUsesTheWiderFlangeRoundedToWholeMillimetres) {
  struct Caso {
    double bf1, bf2;
    int B;
  } casos[] = {{150.6, 150.6, 151}, {150.4, 150.4, 150}, {150.5, 150.5, 150},
               {151.5, 151.5, 152}, {150, 180.4, 180}, {150.2, 150.4, 150}};
  for (const Caso& c : casos) {
    const DimensionesDobleTee s{300, 10, c.bf1, 15, c.bf2, 15};
    EXPECT_EQ(AnchoMayorDobleTee(s), c.B) << c.bf1 << " " << c.bf2;
    const auto p = CalculePropiedadesDobleTee(s);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->Sy, 2 * p->Iy / (c.B / 10.0));
  }
  const auto p = CalculePropiedadesDobleTee(Simetrica(300, 10, 150.6, 15));
  EXPECT_EQ(TextosPropiedadesDobleTee(*p, u'.', u',')[4], "856.2");
  EXPECT_EQ(TextosPropiedadesDobleTee(*p, u'.', u',')[5], "113.40");
}

TEST(PropiedadesDobleTee, TheBottomFlangeChangesAreaAndInertiasButNotTheTopFlangeValues) {
  const auto igual = *CalculePropiedadesDobleTee(Simetrica(300, 10, 150, 15));
  const auto ancha = *CalculePropiedadesDobleTee({300, 10, 150, 15, 200, 15});
  const auto gruesa = *CalculePropiedadesDobleTee({300, 10, 150, 15, 150, 20});
  for (const auto& otra : {ancha, gruesa}) {
    EXPECT_GT(otra.A, igual.A);
    EXPECT_GT(otra.Ix, igual.Ix);
    EXPECT_GT(otra.Zx, igual.Zx);
    EXPECT_EQ(otra.rT, igual.rT);
    EXPECT_EQ(otra.J, igual.J);
    EXPECT_EQ(otra.Cw, igual.Cw);
  }
  EXPECT_GT(ancha.Iy, igual.Iy);
  // The wider bottom flange sets B: Sy = 2 Iy / 20.
  EXPECT_DOUBLE_EQ(ancha.Sy, 2 * ancha.Iy / 20);
  // Area of the plates: web 300 - 15 - 20 high.
  EXPECT_DOUBLE_EQ(gruesa.A, (265 * 10 + 150 * 15 + 150 * 20) / 100.0);
}

TEST(PropiedadesDobleTee, AGeometryWithoutPropertiesShowsTheMessageAndChangesNothing) {
  AplicacionVentanas();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const DimensionesDobleTee casos[] = {
      Simetrica(0, 10, 150, 15),     {300, 10, 0, 15, 150, 15}, {300, 10, 150, 15, 0, 15},
      Simetrica(300, 10, 150, 0),    {300, 10, 150, 200, 150, 150},  // flanges deeper than d
      Simetrica(nan, 10, 150, 15),   Simetrica(300, -20, 150, 15),  // Ix / A below zero
      Simetrica(300, 10, 1e300, 15),   // B beyond a 32-bit whole number
      Simetrica(1e200, 10, 150, 15),   // not finite once raised to a power
      {300, 1e12, 150, 15, 150, 15},   // a web too wide to draw in whole pixels
  };
  for (const DimensionesDobleTee& s : casos) {
    SCOPED_TRACE(::testing::Message() << s.d << " " << s.tw << " " << s.bf1 << " " << s.tf1
                                      << " " << s.bf2 << " " << s.tf2);
    std::array<QLabel, 12> etiquetas;
    std::array<QLabel*, 12> punteros;
    for (size_t i = 0; i < 12; ++i) {
      etiquetas[i].setText("antes");
      punteros[i] = &etiquetas[i];
    }
    LienzoGrabador lienzo(400, 300);
    DialogosGuion dialogos;
    dialogos.ResponderMensaje(RespuestaAceptar);
    EXPECT_FALSE(DibujeSeccionDobleTee(lienzo, s, punteros, dialogos, u'.', u','));
    ASSERT_EQ(dialogos.Llamadas().size(), 1u);
    const PeticionMensaje& m = dialogos.Llamadas()[0].mensaje;
    EXPECT_EQ(m.texto, "Error en la Geometría del Perfil...    ");
    EXPECT_EQ(m.titulo, "Error en Geometría");
    EXPECT_EQ(m.icono, IconoMensaje::Exclamacion);
    EXPECT_TRUE(lienzo.Trazos().empty());
    for (const QLabel& e : etiquetas) EXPECT_EQ(e.text(), "antes");
  }
}

TEST(PropiedadesDobleTee, ASectionIsDrawnAndAllTwelveLabelsFilledInOrder) {
  AplicacionVentanas();
  std::array<QLabel, 12> etiquetas;
  std::array<QLabel*, 12> punteros;
  for (size_t i = 0; i < 12; ++i) punteros[i] = &etiquetas[i];
  DialogosGuion dialogos;
  LienzoGrabador lienzo(400, 300);
  EXPECT_TRUE(DibujeSeccionDobleTee(lienzo, Simetrica(200, 6, 100, 8.5), punteros, dialogos,
                                    u',', u'.'));
  EXPECT_TRUE(dialogos.Llamadas().empty());
  EXPECT_FALSE(lienzo.Trazos().empty());
  EXPECT_EQ(etiquetas[0].text(), "27,98");
  EXPECT_EQ(etiquetas[1].text(), "1.866,0");
  EXPECT_EQ(etiquetas[9].text(), "12.988,1");
  EXPECT_EQ(etiquetas[11].text(), "44,1");
  // A picture no larger than the margins gets no figure, but the values still show.
  LienzoGrabador diminuto(60, 60);
  etiquetas[0].clear();
  EXPECT_TRUE(DibujeSeccionDobleTee(diminuto, Simetrica(300, 10, 150, 15), punteros, dialogos,
                                    u'.', u','));
  EXPECT_TRUE(diminuto.Trazos().empty());
  EXPECT_EQ(etiquetas[0].text(), "72.00");
  EXPECT_TRUE(dialogos.Llamadas().empty());
}

}  // namespace

// The six catalogs shipped with the program, row by row: numbering, values present and positive, moduli
// and radii of gyration agreeing with their inertias, areas and inertias close to
// those of the plain plates (or of the hollow section's formulas), and a few
// sections against the published tables.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "BaseDatos.h"
#include "CatalogoPrueba.h"
#include "PropiedadesDobleTee.h"

namespace {

using Fila = std::map<std::string, double>;
// One catalog row: the designation kept as text, every other column keyed by its name as a double,
// so the checks reach any field through at(), which throws std::out_of_range when that column is
// absent.
struct Seccion {
  std::string designacion;
  Fila campos;
};

// Sections stay in the order Lea reads them, which is Numero order. The description and fy come
// from the one GeneralPerfil row.
struct Catalogo {
  std::vector<Seccion> secciones;
  std::string descripcion;
  int fy = 0;
};

// Opens the shipped file in the program's Imagen folder. It expects exactly one GeneralPerfil row,
// then reads every column of every DatosPerfil row, flagging each NULL with the file and column
// name. ORDER BY Numero lets ComunATodas check the numbering by position.
Catalogo Lea(const char* archivo) {
  BaseDatos bd(EnImagen(archivo).toStdString());
  Catalogo catalogo;
  Sentencia g(bd, "SELECT DescripcionTabla, ResistenciaFY FROM GeneralPerfil");
  EXPECT_TRUE(g.Paso());
  catalogo.descripcion = g.Texto(0);
  catalogo.fy = g.Corto(1);
  // A second Paso that finds a row means the file holds more than one description row.
  EXPECT_FALSE(g.Paso()) << "one description row";
  Sentencia s(bd, "SELECT * FROM DatosPerfil ORDER BY Numero");
  while (s.Paso()) {
    Seccion sec;
    for (int i = 0; i < s.Columnas(); ++i) {
      const std::string nombre = s.NombreColumna(i);
      EXPECT_FALSE(s.Nula(i)) << archivo << " " << nombre;
      // Designacion is the only column read as text; Numero and every other column go in as
      // doubles.
      if (nombre == "Designacion") sec.designacion = s.Texto(i);
      else sec.campos[nombre] = s.Doble(i);
    }
    catalogo.secciones.push_back(sec);
  }
  return catalogo;
}

// The check is on the ratio, so the tolerance is relative: 0.01 allows 1%. For example, 8356
// against 8400 gives 0.9948, which passes. An expected value of zero gives inf or nan, and the
// check fails.
void Cerca(double valor, double esperado, double tolerancia, const std::string& que) {
  EXPECT_NEAR(valor / esperado, 1.0, tolerancia) << que << ": " << valor << " / " << esperado;
}

// Sides H x B of a tube, from its designation "HxBxt".
std::pair<double, double> Lados(const std::string& designacion) {
  // "100x100x5" splits into three parts and returns H = 100, B = 100. The thickness is not
  // returned; callers read it from the Espesor column.
  const auto partes = QString::fromStdString(designacion).split('x');
  EXPECT_EQ(partes.size(), 3) << designacion;
  return {partes[0].toDouble(), partes[1].toDouble()};
}

// EN 10219-2: area and second moment about the axis parallel to B of a hollow
// section with outer corner radius R and inner radius R - t.
std::pair<double, double> Tubo(double H, double B, double t, double R) {
  // Areas are computed in mm² and divided by 100 for cm²; inertias are computed in mm⁴ and divided
  // by 10000 for cm⁴. ri is the inner corner radius.
  const double pi = std::numbers::pi, ri = R - t;
  // For a radius r: the spandrel between an r×r square and its quarter circle has area (1 -
  // π/4)r². Its centroid lies e = 0.2234r from both edges. Its own inertia is the edge value r⁴(1
  // - 5π/16) moved to its centroid by subtracting a·e².
  auto esquina = [&](double r) {  // area, centroid distance from the edges, own inertia
    const double a = (1 - pi / 4) * r * r, e = (10 - 3 * pi) / (12 - 3 * pi) * r;
    return std::tuple{a, e, r * r * r * r * (1 - 5 * pi / 16) - a * e * e};
  };
  const auto [ae, ee, ie] = esquina(R);
  const auto [ai, ei, ii] = esquina(ri);
  const double hi = H - 2 * t, bi = B - 2 * t;
  // The outer rectangle minus the inner one, minus four outer spandrels cut off by the rounding,
  // plus four inner spandrels that the inner rounding adds back. Example for 100x100x5 with R = 10
  // and ri = 5: (10000 - 8100 - 85.84 + 21.46)/100 = 18.36 cm².
  const double A = (H * B - hi * bi - 4 * ae + 4 * ai) / 100;
  // The same subtraction for inertia, with each spandrel carried by the parallel-axis term. Outer
  // spandrels sit at H/2 - ee from the axis, inner ones at hi/2 - ei. H is the extent across the
  // axis, so swapping H and B gives the other axis.
  const double I = ((B * H * H * H - bi * hi * hi * hi) / 12 - 4 * (ie + ae * std::pow(H / 2 - ee, 2)) +
                    4 * (ii + ai * std::pow(hi / 2 - ei, 2))) / 10000;
  return {A, I};
}

// Thickness bands for the outer corner radius: t = 5 gives 10, t = 8 gives 20, t = 12 gives 36.
double RadioEN(double t) { return t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t; }

// Rules every catalog shares. The description has 1 to 70 characters, counted as QString units so
// an accented letter counts once. fy is as expected. There is at least one section. Numero equals
// position + 1, so numbering has no gaps or duplicates. The designation is non-empty, and every
// numeric field is strictly positive.
void ComunATodas(const char* archivo, const Catalogo& s, int fy) {
  EXPECT_LE(QString::fromStdString(s.descripcion).size(), 70) << archivo;
  EXPECT_FALSE(s.descripcion.empty());
  EXPECT_EQ(s.fy, fy) << archivo;
  // A fatal assertion here returns only from this helper; the calling test goes on.
  ASSERT_FALSE(s.secciones.empty()) << archivo;
  for (size_t i = 0; i < s.secciones.size(); ++i) {
    const Seccion& sec = s.secciones[i];
    EXPECT_EQ(sec.campos.at("Numero"), double(i + 1)) << archivo;
    EXPECT_FALSE(sec.designacion.empty());
    for (const auto& [campo, valor] : sec.campos) EXPECT_GT(valor, 0) << sec.designacion << " " << campo;
  }
}

// Modulus and radius of gyration against the inertia, for one axis with `alto`
// the section's extent across it (mm).
void Eje(const Seccion& sec, const char* inercia, const char* modulo, const char* radio, double alto) {
  const Fila& f = sec.campos;
  // alto is in mm and the moduli in cm³, so alto/20 is the half-extent in cm and S·alto/20 must
  // equal I. For IPE 300, 557·300/20 = 8355 against 8356.
  Cerca(f.at(modulo) * alto / 20, f.at(inercia), 0.01, sec.designacion + " " + modulo);
  // The radius of gyration must satisfy r²·A = I.
  Cerca(f.at(radio) * f.at(radio) * f.at("Area"), f.at(inercia), 0.01, sec.designacion + " " + radio);
}

// The area and strong-axis inertia of plain plates with no root fillets: two flanges and the web
// between them. The catalog value must fall between 0.98 and 1.08 of these, which leaves room for
// the fillets' extra material. The same formulas fit a channel.
void PlacasSinFilete(const Seccion& sec) {
  const Fila& f = sec.campos;
  const double d = f.at("DimensionD"), b = f.at("DimensionBF"), tf = f.at("DimensionTF"),
               tw = f.at("DimensionTw");
  // IPE 300: (2·150·10.7 + 278.6·7.1)/100 = 51.88 cm², and 53.81/51.88 = 1.037.
  const double A0 = (2 * b * tf + (d - 2 * tf) * tw) / 100;
  const double I0 = (b * d * d * d - (b - tw) * std::pow(d - 2 * tf, 3)) / 12 / 10000;
  EXPECT_GT(f.at("Area") / A0, 0.98) << sec.designacion;
  EXPECT_LT(f.at("Area") / A0, 1.08) << sec.designacion;
  EXPECT_GT(f.at("InerciaX") / I0, 0.98) << sec.designacion;
  EXPECT_LT(f.at("InerciaX") / I0, 1.08) << sec.designacion;
}

// Exact-match linear search. On a miss it records a non-fatal failure and returns an empty static
// Seccion, whose campos.empty() callers can test.
const Seccion& Busque(const Catalogo& s, const std::string& designacion) {
  for (const Seccion& sec : s.secciones)
    if (sec.designacion == designacion) return sec;
  ADD_FAILURE() << "falta " << designacion;
  static const Seccion nada;
  return nada;
}

// A rolled double-T section of a published table: its dimensions and root radius,
// and its published area and inertias.
struct Publicada {
  const char* designacion;
  // h, b, tw, tf and r are in mm, A in cm², Ix and Iy in cm⁴.
  double h, b, tw, tf, r, A, Ix, Iy;
};

// The catalog's dimensions must equal the published ones exactly. A and Ix are recomputed from
// those dimensions so the transcribed table entry is itself checked. Then the catalog's A, Ix and
// Iy are compared with the published figures within redondeo.
void ComoPublicada(const Catalogo& s, const Publicada& p, double redondeo) {
  const Seccion& sec = Busque(s, p.designacion);
  // The miss was already reported by Busque.
  if (sec.campos.empty()) return;
  const Fila& f = sec.campos;
  EXPECT_EQ(f.at("DimensionD"), p.h);
  EXPECT_EQ(f.at("DimensionBF"), p.b);
  EXPECT_EQ(f.at("DimensionTw"), p.tw);
  EXPECT_EQ(f.at("DimensionTF"), p.tf);
  const double hw = p.h - 2 * p.tf;
  // The plates plus four fillets of (1 - π/4)r² each, that is (4 - π)r². IPE 300: 3210 + 1978.06 +
  // 193.14 = 5381.2 mm², or 53.81 cm².
  const double A = (2 * p.b * p.tf + hw * p.tw + (4 - std::numbers::pi) * p.r * p.r) / 100;
  // 0.03r⁴ is the fillets' own inertia. 0.2146r² is one fillet's area, and 4a(hw/2 - 0.2234r)²
  // folds into a(hw - 0.4468r)², with 0.2234r being the fillet centroid distance of Tubo's
  // esquina.
  const double Ix = ((p.b * std::pow(p.h, 3) - (p.b - p.tw) * std::pow(hw, 3)) / 12 +
                     0.03 * std::pow(p.r, 4) + 0.2146 * p.r * p.r * std::pow(hw - 0.4468 * p.r, 2)) /
                    10000;
  Cerca(A, p.A, redondeo, std::string(p.designacion) + " A recomputed");
  Cerca(Ix, p.Ix, redondeo, std::string(p.designacion) + " Ix recomputed");
  Cerca(f.at("Area"), p.A, redondeo, std::string(p.designacion) + " A");
  Cerca(f.at("InerciaX"), p.Ix, redondeo, std::string(p.designacion) + " Ix");
  Cerca(f.at("InerciaY"), p.Iy, redondeo, std::string(p.designacion) + " Iy");
}

TEST(CatalogosIncluidos, DoubleTeeCatalogsAgreeWithThemselvesAndThePublishedTables) {
  struct Caso {
    const char* archivo;
    int fy;
    double redondeo;
    std::vector<Publicada> publicadas;
  } casos[] = {
      {"DobleTee_Sidor.pfl", 2804, 0.001,
       {{"IPE 300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8},
        {"IPE 200", 200, 100, 5.6, 8.5, 12, 28.48, 1943, 142.4},
        {"IPE 600", 600, 220, 12, 19, 24, 156.0, 92080, 3387}}},
      {"DobleTee_PropercaStandar.pfl", 3620, 0.001,
       {{"HEB 200", 200, 200, 9, 15, 18, 78.08, 5696, 2003},
        {"HEA 300", 290, 300, 8.5, 14, 27, 112.5, 18260, 6310},
        {"HEB 600", 600, 300, 15.5, 30, 27, 270.0, 171000, 13530}}},
      // Metric W tables give three significant figures and no fillet radius: the
      // radius here is the one of the catalog's own rows.
      {"DobleTee_PropercaPetrolera.pfl", 3515, 0.01,
       {{"W310x38.7", 310, 165, 5.8, 9.7, 7.6, 49.4, 8490, 720},
        {"W200x46.1", 203, 203, 7.2, 11.0, 11.9, 58.9, 4580, 1540},
        {"W610x155", 611, 324, 12.7, 19.0, 13.3, 197.0, 129000, 10800}}},
  };
  // Every failure in this iteration carries the file name.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.archivo);
    const Catalogo s = Lea(c.archivo);
    ComunATodas(c.archivo, s, c.fy);
    for (const Seccion& sec : s.secciones) {
      const Fila& f = sec.campos;
      Eje(sec, "InerciaX", "ModuloSeccionX", "RadioGiroX", f.at("DimensionD"));
      Eje(sec, "InerciaY", "ModuloSeccionY", "RadioGiroY", f.at("DimensionBF"));
      PlacasSinFilete(sec);
      const double d = f.at("DimensionD"), b = f.at("DimensionBF"), tf = f.at("DimensionTF"),
                   tw = f.at("DimensionTw");
      // Both (b, tf) pairs are equal, for a doubly symmetric section. The fillets are ignored, as
      // in PlacasSinFilete.
      const auto p = CalculePropiedadesDobleTee({d, tw, b, tf, b, tf});
      // A rejected section ends the whole test here.
      ASSERT_TRUE(p);
      // An absolute tolerance just over 0.005, so a value that differs only by rounding to two
      // decimals passes.
      EXPECT_NEAR(f.at("ConstanteFlexionRT"), p->rT, 0.0051) << sec.designacion;
      // Warping constant of the flanges: tf b^3 (d - tf)^2 / 24.
      Cerca(f.at("ConstanteAlabeoCW"), p->Cw, 0.01, sec.designacion + " Cw");
    }
    // redondeo is 0.1% for tables given to four figures and 1% for the metric W tables.
    for (const Publicada& p : c.publicadas) ComoPublicada(s, p, c.redondeo);
  }
}

TEST(CatalogosIncluidos, ChannelCatalogAgreesWithItselfAndThePublishedTable) {
  const Catalogo s = Lea("U_Perfiles SIDOR.pfl");
  ComunATodas("U_Perfiles SIDOR.pfl", s, 2804);
  for (const Seccion& sec : s.secciones) {
    // The Y modulus is not checked against B/2 because the channel is unsymmetric about that axis;
    // only r²A = Iy is checked.
    Eje(sec, "InerciaX", "ModuloSeccionX", "RadioGiroX", sec.campos.at("DimensionD"));
    const Fila& f = sec.campos;
    Cerca(f.at("RadioGiroY") * f.at("RadioGiroY") * f.at("Area"), f.at("InerciaY"), 0.01,
          sec.designacion + " ry");
    PlacasSinFilete(sec);
  }
  // DIN 1026-1: A cm2, Ix and Iy cm4, to the table's three significant figures.
  struct Publicado {
    const char* designacion;
    double A, Ix, Iy, Sy;
  } publicados[] = {{"UPN 100", 13.5, 206, 29.3, 8.49},
                    {"UPN 200", 32.2, 1910, 148, 27.0},
                    {"UPN 300", 58.8, 8030, 495, 67.8}};
  // 0.5% matches three significant figures; Sy gets 1%.
  for (const Publicado& p : publicados) {
    const Fila& f = Busque(s, p.designacion).campos;
    Cerca(f.at("Area"), p.A, 0.005, std::string(p.designacion) + " A");
    Cerca(f.at("InerciaX"), p.Ix, 0.005, std::string(p.designacion) + " Ix");
    Cerca(f.at("InerciaY"), p.Iy, 0.005, std::string(p.designacion) + " Iy");
    Cerca(f.at("ModuloSeccionY"), p.Sy, 0.01, std::string(p.designacion) + " Sy");
  }
}

TEST(CatalogosIncluidos, HollowSectionCatalogsFollowTheirDesignationsAndTheStandardsFormulas) {
  const Catalogo cuadrada = Lea("Cuadrada_Conduven.pfl");
  ComunATodas("Cuadrada_Conduven.pfl", cuadrada, 3620);
  for (const Seccion& sec : cuadrada.secciones) {
    // The square catalog also needs H == B, the EN corner radius, and a designation ending in "x"
    // plus the thickness as QString::number prints it: 5 prints as "5", 2.5 as "2.5".
    const auto [H, B] = Lados(sec.designacion);
    EXPECT_EQ(H, B) << sec.designacion;
    const double t = sec.campos.at("Espesor");
    EXPECT_EQ(sec.campos.at("Radio"), RadioEN(t)) << sec.designacion;
    EXPECT_TRUE(QString::fromStdString(sec.designacion).endsWith("x" + QString::number(t)));
    Eje(sec, "Inercia", "ModuloSeccion", "RadioGiro", H);
    const auto [A, I] = Tubo(H, B, t, RadioEN(t));
    Cerca(sec.campos.at("Area"), A, 0.01, sec.designacion + " A");
    Cerca(sec.campos.at("Inercia"), I, 0.01, sec.designacion + " I");
  }
  // EN 10219-2's table: A cm2, I cm4, Wpl cm3.
  struct Publicado {
    const char* designacion;
    double A, I, Z;
  } publicados[] = {{"40x40x2", 2.94, 6.94, 4.13},
                    {"100x100x5", 18.4, 271, 64.6},
                    {"200x200x10", 72.6, 4250, 508}};
  for (const Publicado& p : publicados) {
    const Fila& f = Busque(cuadrada, p.designacion).campos;
    Cerca(f.at("Area"), p.A, 0.005, std::string(p.designacion) + " A");
    Cerca(f.at("Inercia"), p.I, 0.005, std::string(p.designacion) + " I");
    Cerca(f.at("MOduloPlastico"), p.Z, 0.005, std::string(p.designacion) + " Z");
  }

  // In the rectangular catalog the designation gives the longer side first. H lies across the X
  // axis and B across the Y axis.
  const Catalogo rectangular = Lea("Rectangular_Conduven.pfl");
  ComunATodas("Rectangular_Conduven.pfl", rectangular, 3620);
  for (const Seccion& sec : rectangular.secciones) {
    const auto [H, B] = Lados(sec.designacion);
    EXPECT_GT(H, B) << sec.designacion;
    const double t = sec.campos.at("Espesor");
    EXPECT_EQ(sec.campos.at("Radio"), RadioEN(t)) << sec.designacion;
    Eje(sec, "InerciaX", "ModuloSeccionX", "RadioGiroX", H);
    Eje(sec, "InerciaY", "ModuloSeccionY", "RadioGiroY", B);
    const auto [A, Ix] = Tubo(H, B, t, RadioEN(t));
    Cerca(sec.campos.at("Area"), A, 0.01, sec.designacion + " A");
    Cerca(sec.campos.at("InerciaX"), Ix, 0.01, sec.designacion + " Ix");
    // Swapping the sides makes Tubo give the inertia about the other axis.
    Cerca(sec.campos.at("InerciaY"), Tubo(B, H, t, RadioEN(t)).second, 0.01, sec.designacion + " Iy");
  }
}

}  // namespace

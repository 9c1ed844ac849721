// Nodal actions: an applied moment as a half-circle arrow above its joint, vertical
// and horizontal forces as straight arrows, each with its signed value.
#include "CapasViga.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

constexpr uint32_t ColorAccion = 0x9F9EF0;

struct Accion {
  Pase& p;
  double x, y;   // the joint's screen point
  double dy;     // downward shift of the force arrows
  Punto M(double a, double b) const { return {Px(x + a * p.K), Px(y + b * p.K)}; }
  Punto F(double a, double b) const { return {Px(x + a * p.K), Px(y + b * p.K + dy)}; }

  Medida Etiqueta(const std::string& texto) const {
    TamanoTexto(p.lienzo, 8 * p.K);
    return MidaTexto(p.lienzo, texto);
  }

  void Momento(double valor) const {
    Lienzo& l = p.lienzo;
    const double K = p.K;
    const Punto cabeza[] = {valor < 0 ? M(-14, -20) : M(14, -20), valor < 0 ? M(-8, -26) : M(20, -26),
                            valor < 0 ? M(-20, -26) : M(8, -26)};
    l.Polygon(cabeza);
    // Two half circles a K apart give the body its width.
    const int32_t radio = Px(14 * K);
    for (double centro : {-K, K}) {
      l.MoveToEx(Px(x + 14 * K), Px(y - 26 * K));
      l.AngleArc(Px(x + centro), Px(y - 26 * K), radio, 0, 180);
    }
    if (valor > 0) {
      l.MoveToEx(Px(x - 15 * K), Px(y - 26 * K));
      l.LineTo(Px(x - 13 * K), Px(y - 26 * K));
    }
    const std::string texto = FormatoNumero(valor, 0);
    const Medida m = Etiqueta(texto);
    DibujeTextoGirado(l, texto, Px(x + (valor < 0 ? -28 : 28) * K - m.w / 2.0), Px(y - 50 * K), 0);
  }

  void Vertical(double valor) const {
    Lienzo& l = p.lienzo;
    if (valor > 0) {
      const Punto cabeza[] = {F(0, -36), F(6, -42), F(-6, -42)};
      const Punto cuerpo[] = {F(-2, -42), F(-2, -60), F(2, -60), F(2, -42)};
      l.Polygon(cabeza);
      l.Polygon(cuerpo);
    } else {
      const Punto cabeza[] = {F(0, -60), F(6, -54), F(-6, -54)};
      const Punto cuerpo[] = {F(-2, -36), F(-2, -54), F(2, -54), F(2, -36)};
      l.Polygon(cabeza);
      l.Polygon(cuerpo);
    }
    const std::string texto = FormatoNumero(valor, 0);
    const Medida m = Etiqueta(texto);
    DibujeTextoGirado(l, texto, Px(x - m.h / 2.0), Px(y - 66 * p.K + dy), 90);
  }

  void Horizontal(double valor) const {
    Lienzo& l = p.lienzo;
    const double lado = valor > 0 ? 1 : -1;  // arrow left of the joint pointing right, or mirrored
    const Punto cabeza[] = {F(-5 * lado, -32), F(-11 * lado, -26), F(-11 * lado, -38)};
    const Punto cuerpo[] = {F(-11 * lado, -34), F(-29 * lado, -34), F(-29 * lado, -30),
                            F(-11 * lado, -30)};
    l.Polygon(cabeza);
    l.Polygon(cuerpo);
    const std::string texto = FormatoNumero(valor, 0);
    const Medida m = Etiqueta(texto);
    const double izquierda = valor > 0 ? x - 36 * p.K - m.w : x + 36 * p.K;
    DibujeTextoGirado(l, texto, Px(izquierda), Px(y - 24 * p.K - m.h + dy), 0);
  }
};

}  // namespace

void DibujeAccionesNodales(Pase& p) {
  const ModeloViga& v = p.viga;
  if (v.NumAccionesNodales <= 0) return;
  Lienzo& l = p.lienzo;
  const int16_t c = EnteroCorto(-2 * p.K);
  l.DrawMode(ModoCopia);
  l.FillColor(ColorAccion);
  l.FillStyle(RellenoSolido);
  for (int i = 1; i <= v.NumAccionesNodales; ++i) {
    const int j = v.R2.at(i);
    const double qc1 = v.QC1.at(i), qc2 = v.QC2.at(i), qc3 = v.QC3.at(i);
    if (!p.JuntaValida(j)) continue;
    // Joint numbers take the room right above the joint, so the forces stand higher.
    const int16_t n = EnteroCorto((p.vista.NumerarJuntas ? 16 : 22) * p.K);
    const Accion a{p, p.X(j), p.Y(j), static_cast<double>(SumaCorta(c, n))};
    if (qc1 != 0) a.Momento(qc1);
    if (qc2 != 0) a.Vertical(qc2);
    if (qc3 != 0) a.Horizontal(qc3);
  }
  l.FillStyle(RellenoTransparente);
  l.DrawMode(ModoCopia);
}

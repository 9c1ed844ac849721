// The section of each span's beam type, written parallel to the span below its middle.
#include "CapasViga.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

std::string TextoSeccion(const Pase& p, int tramo) {
  const ModeloViga& v = p.viga;
  const int t = TipoConSeccion(v, tramo);
  const double b = t ? v.B1[t] : 0, h = t ? v.T1[t] : 0;
  if (p.EsAcero()) return b > 0 ? v.Designacion[t] : std::string();
  if (b > 0 && h > 0) return NumeroRotulo(p.vista, b, 2) + "x" + NumeroRotulo(p.vista, h, 2);
  return "0x0";
}

}  // namespace

void DibujeSecciones(Pase& p) {
  Lienzo& l = p.lienzo;
  const double K = p.K;
  l.FontName("Arial");
  for (int i = 1; i <= p.viga.NT; ++i) {
    if (p.viga.VT.at(i) <= 0 || p.TramoVertical(i)) continue;
    const Direccion dir = PongaAnguloTramo(p, i);
    const std::string texto = TextoSeccion(p, i);
    TamanoTexto(l, 8 * K);
    const Medida m = MidaTexto(l, texto);
    const double xM = p.XMedio(i), yM = p.YMedio(i);
    // The concrete label stands a little further along the normal than the steel one.
    const double lado = (p.EsAcero() ? 22 : 24) * K;
    EscribaAlineado(p, dir, texto, m, xM + lado * dir.s, yM + 22 * K * dir.c);
  }
}

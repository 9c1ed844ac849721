// The span loads: each kind as a filled shape above the span with its value beside
// it, stacked by the kinds the span carries, and the self weight on the span.
// Shapes show where loads act: their heights are fixed multiples of K whatever the
// intensity or its sign.
#include "Analisis.h"
#include "CapasViga.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

constexpr uint32_t Negro = 0;
constexpr uint32_t RellenoTriangulos = 0xCFCFFA;  // kinds 6, 7 and 8 share kind 1's fill
constexpr uint32_t RellenoPuntuales = 0x9F9EF0;

struct EstiloCapa {
  uint32_t contorno, relleno;
};
constexpr EstiloCapa Capa1{0x000000, 0xCFCFFA};
constexpr EstiloCapa Capa3{0x376F00, 0xDCE1D0};
constexpr EstiloCapa Capa4{0x005555, 0xB9ECFF};
constexpr EstiloCapa Capa5{0x6C4900, 0xCDE4DC};

// A kind's own outline pen and solid fill while its shapes are drawn; afterwards
// copy mode, no fill and the previous pen again.
class CapaCarga {
 public:
  CapaCarga(Lienzo& l, uint32_t contorno, uint32_t relleno)
      : lienzo_(l), pluma_(l, Pluma{PlumaInterior, 1, contorno}) {
    l.DrawMode(ModoCopia);
    l.FillColor(relleno);
    l.FillStyle(RellenoSolido);
  }
  ~CapaCarga() {
    lienzo_.DrawMode(ModoCopia);
    lienzo_.FillStyle(RellenoTransparente);
  }

 private:
  Lienzo& lienzo_;
  PlumaTemporal pluma_;
};

struct XY {
  double x, y;
};

// Which kinds span i carries, by kind number 1 to 8.
struct Presentes {
  bool k[9] = {};
  explicit Presentes(const ModeloViga& v, int i) {
    k[1] = v.W1.at(i) != 0;
    k[2] = v.CantW2.at(i) > 0;
    k[3] = v.CantW3.at(i) != 0;
    k[4] = v.W4.at(i) != 0;
    k[5] = v.W5.at(i) != 0;
    k[6] = v.CantW6.at(i) != 0;
    k[7] = v.CantW7.at(i) != 0;
    k[8] = v.CantW8.at(i) != 0;
  }
};

// One span of the walk: its ends, middle and direction on the screen.
class TramoCargado {
 public:
  TramoCargado(Pase& p, int i, int16_t ht, int16_t hb)
      : p(p), v(p.viga), i(i), K(p.K), Ht(ht), Hb(hb), dir(PongaAnguloTramo(p, i)), hay(p.viga, i) {
    ini = {p.X(i), p.Y(i)};
    fin = {p.X(i + 1), p.Y(i + 1)};
    M = {p.XMedio(i), p.YMedio(i)};
  }

  void Dibuje() {
    if (p.proyecto.PPV) PesoPropio();
    if (hay.k[1]) Uniforme();
    if (hay.k[3]) UniformesParciales();
    if (hay.k[4]) Triangular();
    if (hay.k[5]) Trapezoidal();
    if (hay.k[6]) Triangulos(v.CantW6.at(i), v.W6_.at(i), v.La6_.at(i), v.Lb6_.at(i), true);
    if (hay.k[7]) Triangulos(v.CantW7.at(i), v.W7_.at(i), v.La7_.at(i), v.Lb7_.at(i), false);
    if (hay.k[8]) TrapeciosParciales();
    if (hay.k[2]) Puntuales();
  }

 private:
  // The span's point at horizontal distance d from its first joint, and at e from
  // its second joint back towards the first.
  XY P(double d) const {
    const EstadoVista& e = p.vista;
    return {(e.JuntaX[i] + d) * e.EscalaVista + e.OrigenX,
            (e.JuntaY[i] - d * dir.t) * e.EscalaVista + e.OrigenY};
  }
  XY Q(double d) const {
    const EstadoVista& e = p.vista;
    return {(e.JuntaX[i + 1] - d) * e.EscalaVista + e.OrigenX,
            (e.JuntaY[i + 1] + d * dir.t) * e.EscalaVista + e.OrigenY};
  }
  static Punto R(double x, double y) { return {Px(x), Px(y)}; }
  // A lift entry: n x K as a 16-bit whole number of pixels.
  double E(double n) const { return EnteroCorto(n * K); }

  // How far the kind's shapes are raised by the other kinds on the span.
  double Elevacion(int tipo) const {
    const bool* h = hay.k;
    switch (tipo) {
      case 3: return h[1] ? E(27) : 0;
      case 4: return (h[1] ? E(28) : 0) + (h[3] ? E(28) : 0) + (h[5] ? E(28) : 0);
      case 5: return (h[1] ? E(28) : 0) + (h[3] ? E(28) : 0);
      case 6:
      case 7:
        return (h[1] ? E(28) : 0) + (h[3] ? E(32) : 0) + (h[4] ? 40 * K : 0) +
               (h[5] ? E(20) : 0);
      case 8:
        return (h[1] ? E(38) : 0) + (h[3] ? E(27) : 0) + (h[4] ? 27 * K : 0) +
               (h[5] ? E(24) : 0) + (h[6] || h[7] ? E(27) : 0);
      default:  // point loads stand clear of the span even alone
        return h[1] ? E(34) : E(6);
    }
  }

  Medida Prepare(const std::string& texto) {
    TamanoTexto(p.lienzo, 8 * K);
    return MidaTexto(p.lienzo, texto);
  }
  // A value turned with the span, centred on the point the callback gives.
  template <typename Centro>
  void Valor(int32_t valor, Centro centro) {
    const std::string texto = std::to_string(valor);  // intensities are whole numbers
    const Medida m = Prepare(texto);
    const XY c = centro(m);
    EscribaAlineado(p, dir, texto, m, c.x, c.y);
  }
  // A value reading upward from its corner.
  template <typename Esquina>
  void ValorVertical(int32_t valor, Esquina esquina) {
    const std::string texto = std::to_string(valor);  // intensities are whole numbers
    const Medida m = Prepare(texto);
    const Punto c = esquina(m, p.lienzo.TextHeight(texto));
    DibujeTextoGirado(p.lienzo, texto, c.x, c.y, 90);
  }

  // A span without a beam type of the list (one being entered) weighs 0 here.
  void PesoPropio() {
    const int32_t q = TipoConSeccion(v, i) ? PesoPropioTramo(v, p.proyecto, i) : 0;
    Valor(q, [&](Medida) { return XY{M.x, M.y + 1}; });
  }

  void Uniforme() {
    {
      CapaCarga capa(p.lienzo, TraduzcaColor(Capa1.contorno), Capa1.relleno);
      if (v.Gravedad.at(i) == 0) {
        const Punto f[] = {R(ini.x, ini.y - Ht), R(fin.x, fin.y - Ht), R(fin.x, fin.y - Hb),
                           R(ini.x, ini.y - Hb)};
        p.lienzo.Polygon(f);
      } else {
        // Perpendicular to the span: the top edge leans with it.
        const double Hd = SumaCorta(Ht, -Hb);
        const double sube = -Ht + (1 - dir.c) * Hd;
        const Punto f[] = {R(ini.x - Hd * dir.s, ini.y + sube), R(fin.x - Hd * dir.s, fin.y + sube),
                           R(fin.x, fin.y - Hb), R(ini.x, ini.y - Hb)};
        p.lienzo.Polygon(f);
      }
    }
    Valor(v.W1.at(i), [&](Medida) { return XY{M.x - 26 * K * dir.s, M.y - 26 * K * dir.c}; });
  }

  void UniformesParciales() {
    const double L = Elevacion(3);
    CapaCarga capa(p.lienzo, TraduzcaColor(Capa3.contorno), Capa3.relleno);
    for (int k = 1; k <= v.CantW3.at(i); ++k) {
      const double da = v.La3_.at(i).at(k), db = v.Lb3_.at(i).at(k);
      const XY a = P(da), b = P(db);
      const Punto f[] = {R(a.x, a.y - Ht - L), R(b.x, b.y - Ht - L), R(b.x, b.y - Hb - L),
                         R(a.x, a.y - Hb - L)};
      p.lienzo.Polygon(f);
      const XY c = P((da + db) / 2);
      Valor(v.W3_.at(i).at(k), [&](Medida) { return XY{c.x, c.y - 16 * K - Ht / 4.0 - L}; });
    }
  }

  void Triangular() {
    const double L = Elevacion(4);
    {
      CapaCarga capa(p.lienzo, TraduzcaColor(Capa4.contorno), Capa4.relleno);
      const Punto f[] = {R(ini.x, ini.y - 17 * K - L), R(fin.x, fin.y - 17 * K - L),
                         R(M.x - 35 * K * dir.s, M.y - 55 * K + 35 * K * (1 - dir.c) - L)};
      p.lienzo.Polygon(f);
    }
    Valor(v.W4.at(i), [&](Medida) { return XY{M.x - 35 * K * dir.s, M.y - 30 * K * dir.c - L}; });
  }

  void Trapezoidal() {
    const double L = Elevacion(5);
    {
      CapaCarga capa(p.lienzo, TraduzcaColor(Capa5.contorno), Capa5.relleno);
      const double e = v.la5.at(i);
      const XY a = P(e), b = Q(e);
      const double sube = -16 * K - 24 * K + 24 * K * (1 - dir.c) - L;
      const Punto f[] = {R(ini.x, ini.y - 16 * K - L), R(a.x - 24 * K * dir.s, a.y + sube),
                         R(b.x - 24 * K * dir.s, b.y + sube), R(fin.x, fin.y - 16 * K - L)};
      p.lienzo.Polygon(f);
    }
    Valor(v.W5.at(i), [&](Medida) { return XY{M.x - 26 * K * dir.s, M.y - 26 * K * dir.c - L}; });
  }

  // Kinds 6, 7 and 8 end with the label size set again.
  void FinTriangulos() { TamanoTexto(p.lienzo, 8 * K); }

  // Partial triangles: kind 6 peaks over its end, kind 7 over its start.
  void Triangulos(int cantidad, const Slots5I& w, const Slots5D& la, const Slots5D& lb,
                  bool picoAlFinal) {
    const double L = Elevacion(picoAlFinal ? 6 : 7);
    const double B = 16 * K + L;
    {
      CapaCarga capa(p.lienzo, Negro, RellenoTriangulos);
      for (int k = 1; k <= cantidad; ++k) {
        const XY a = P(la.at(k)), b = P(lb.at(k));
        const XY pico = picoAlFinal ? b : a;
        const Punto f[] = {R(a.x, a.y - B), R(b.x, b.y - B),
                           R(pico.x - 35 * K * dir.s, pico.y - B - 35 * K * dir.c)};
        p.lienzo.Polygon(f);
        if (picoAlFinal) {
          Valor(w.at(k), [&](Medida m) {
            return XY{b.x - (m.w / 2.0 + 3) - 3 * K, b.y + (m.w / 2.0 + 3) * dir.t - 24 - 2 * K - L};
          });
        } else {
          Valor(w.at(k), [&](Medida m) {
            return XY{a.x + (m.w / 2.0 + 5) + 2 * K, a.y - (m.w / 2.0 + 5 * K) * dir.t - 26 * K - L};
          });
        }
      }
    }
    FinTriangulos();
  }

  void TrapeciosParciales() {
    const double L = Elevacion(8);
    const double B = 16 * K + L;
    {
      CapaCarga capa(p.lienzo, Negro, RellenoTriangulos);
      for (int k = 1; k <= v.CantW8.at(i); ++k) {
        const XY a = P(v.La8_.at(i).at(k)), b = P(v.Lb8_.at(i).at(k));
        const int32_t wi = v.WIzq8_.at(i).at(k), wd = v.WDer8_.at(i).at(k);
        // The higher end shows the larger magnitude; signs do not change the shape.
        const double mi = std::abs(static_cast<double>(wi)), md = std::abs(static_cast<double>(wd));
        double altoA = 31, altoB = 31;
        if (md > mi) altoA = 36, altoB = 46;
        if (md < mi) altoA = 48, altoB = 36;
        const Punto f[] = {R(a.x, a.y - B), R(b.x, b.y - B), R(b.x, b.y - altoB * K - L),
                           R(a.x, a.y - altoA * K - L)};
        p.lienzo.Polygon(f);
        if (wi == wd) {
          Valor(wi, [&](Medida) { return XY{(a.x + b.x) / 2, (a.y + b.y) / 2 - 16 * K - L}; });
        } else {
          const double inclinacion = 15 * K * (1 - dir.c);
          ValorVertical(wi, [&](Medida, double) {
            return R(a.x + 1, a.y - 18 * K - inclinacion - L);
          });
          ValorVertical(wd, [&](Medida m, double) {
            return R(b.x - m.h + K, b.y - 20 * K - inclinacion - L);
          });
        }
      }
    }
    FinTriangulos();
  }

  // Point loads: upright arrows whatever the span's slope, outlined with the
  // picture's own pen.
  void Puntuales() {
    const double L = Elevacion(2);
    Lienzo& l = p.lienzo;
    l.DrawMode(ModoCopia);
    l.FillColor(RellenoPuntuales);
    l.FillStyle(RellenoSolido);
    for (int k = 1; k <= v.CantW2.at(i); ++k) {
      const XY q = P(v.Lp.at(i).at(k));
      const int32_t carga = v.P.at(i).at(k);
      auto En = [&](double n, double m) { return R(q.x + n * K, q.y + m * K - L); };
      if (carga > 0) {
        const Punto cuerpo[] = {En(-2, -45), En(2, -45), En(2, -15), En(-2, -15)};
        const Punto punta[] = {En(0, -9), En(6, -15), En(-6, -15)};
        l.Polygon(cuerpo);
        l.Polygon(punta);
      } else {
        const Punto cuerpo[] = {En(-1, -39), En(1, -39), En(1, -9), En(-1, -9)};
        const Punto punta[] = {En(0, -45), En(6, -39), En(-6, -39)};
        l.Polygon(cuerpo);
        l.Polygon(punta);
      }
      ValorVertical(carga, [&](Medida m, double altoExacto) {
        return R(q.x - altoExacto / 2 + 0.8 * m.h, q.y - L - 0.9 * m.w);
      });
    }
    l.FillStyle(RellenoTransparente);
    l.DrawMode(ModoCopia);
  }

  Pase& p;
  const ModeloViga& v;
  const int i;
  const double K;
  const int16_t Ht, Hb;
  const Direccion dir;
  const Presentes hay;
  XY ini{}, fin{}, M{};
};

}  // namespace

void DibujeCargasTramos(Pase& p) {
  p.lienzo.FillStyle(RellenoTransparente);
  const int16_t Ht = EnteroCorto(40 * p.K), Hb = EnteroCorto(16 * p.K);
  for (int i = 1; i <= p.viga.NT; ++i) {
    if (p.TramoVertical(i)) continue;
    TramoCargado(p, i, Ht, Hb).Dibuje();
  }
}

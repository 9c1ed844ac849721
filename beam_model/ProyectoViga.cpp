#include "ProyectoViga.h"

#include <map>
#include <memory>

#include "ErrorQor.h"
#include "Nombres.h"
#include "OperacionesModelo.h"
#include "Redondeo.h"

namespace {

// Every statement on a beam's rows finds them by this condition, the name bound as ?1.
constexpr char PorNombre[] = " WHERE NombreViga = ?1 COLLATE NOMBRE";

// Names of the numbered load columns: prefix followed by the slot number.
struct Familia {
  std::vector<std::string> nombres;  // index = slot, entry 0 unused
  Familia(const std::string& prefijo, int tope) : nombres(tope + 1) {
    for (int k = 1; k <= tope; ++k) nombres[k] = prefijo + std::to_string(k);
  }
  const std::string& operator[](int k) const { return nombres[k]; }
};

const Familia kP("P", MaxCargas10), kLp("LP", MaxCargas10), kW3("W3_", MaxCargas10),
    kLa3("La3_", MaxCargas10), kLb3("Lb3_", MaxCargas10), kW6("W6_", MaxCargas5),
    kLa6("La6_", MaxCargas5), kLb6("Lb6_", MaxCargas5), kW7("W7_", MaxCargas5),
    kLa7("La7_", MaxCargas5), kLb7("Lb7_", MaxCargas5), kWIzq8("WIzq8_", MaxCargas5),
    kWDer8("WDer8_", MaxCargas5), kLa8("La8_", MaxCargas5), kLb8("Lb8_", MaxCargas5);

std::string Entre(std::string_view nombre) { return "\"" + std::string(nombre) + "\""; }

// ---------------------------------------------------------------- reading

// The beam's rows of one table in the order of `orden`.
std::unique_ptr<Sentencia> Filas(BaseDatos& bd, const std::string& tabla, const char* orden,
                                 const std::string& nombre) {
  auto s = std::make_unique<Sentencia>(
      bd, "SELECT * FROM " + tabla + PorNombre + " ORDER BY " + orden);
  s->Enlazar(1, nombre);
  return s;
}

[[noreturn]] void FaltanFilas(const std::string& tabla, const std::string& nombre, int leidas,
                              int esperadas) {
  throw ErrorQor(ErrSinRegistroActual,
                 "No hay registro actual: la viga " + Entre(nombre) + " tiene " +
                     std::to_string(leidas) + " filas en la tabla " + tabla + " y necesita " +
                     std::to_string(esperadas) + ".");
}

// Reads `n` rows by position when the table has any; false when it has none.
template <typename Fn>
bool PorPosicion(Sentencia& s, int n, const std::string& tabla, const std::string& nombre, Fn leer) {
  if (!s.Paso()) return false;
  for (int i = 1; i <= n; ++i) {
    if (i > 1 && !s.Paso()) FaltanFilas(tabla, nombre, i - 1, n);
    leer(i);
  }
  return true;
}

// Reads every row of a joint list; returns the 16-bit count.
template <typename Fn>
int16_t Todas(Sentencia& s, Fn leer) {
  int cuenta = 0;
  while (s.Paso()) {
    cuenta = SumaCorta(cuenta, 1);
    leer();
  }
  return static_cast<int16_t>(cuenta);
}

int16_t CuentaCargas(const Sentencia& s, int col, int tope, int tramo) {
  const int16_t n = s.Corto(col);
  if (n < 0 || n > tope)
    throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: el tramo " + std::to_string(tramo) +
                                          " tiene " + std::to_string(n) + " cargas en el campo " +
                                          s.NombreColumna(col) + " (de 0 a " + std::to_string(tope) + ").");
  return n;
}

struct Columnas {
  const Sentencia& s;
  int operator()(std::string_view nombre) const { return s.IndiceColumna(nombre); }
  std::vector<int> operator()(const Familia& f) const {
    std::vector<int> r(f.nombres.size(), -1);
    for (size_t k = 1; k < r.size(); ++k) r[k] = s.IndiceColumna(f.nombres[k]);
    return r;
  }
};

void LeerTramos(BaseDatos& bd, ModeloViga& m) {
  auto s = Filas(bd, "Tramos", "Tramo", m.NombreVigaActual);
  const Columnas c{*s};
  const int lt = c("LT"), vt = c("VT");
  PorPosicion(*s, m.NT, "Tramos", m.NombreVigaActual, [&](int i) {
    m.LT[i] = s->Doble(lt);
    m.VT[i] = s->Doble(vt);
    m.FMTramo[i] = m.FMayoracion;
  });
}

void LeerJuntas(BaseDatos& bd, ModeloViga& m) {
  auto s = Filas(bd, "Juntas", "Numero", m.NombreVigaActual);
  const Columnas c{*s};
  const int eje = c("NombreEje"), der = c("LDer"), izq = c("LIzq"), hc = c("HC");
  const bool hay = PorPosicion(*s, m.NT + 1, "Juntas", m.NombreVigaActual, [&](int j) {
    m.NombreEje[j] = s->Texto(eje);
    m.LDer[j] = s->Doble(der);
    m.LIzq[j] = s->Doble(izq);
    m.HC[j] = s->Doble(hc);
  });
  if (!hay) ApoyosPorDefecto(m);
}

void LeerListas(BaseDatos& bd, ModeloViga& m) {
  const std::string& n = m.NombreVigaActual;
  {
    auto s = Filas(bd, "JuntasDesplazadas", "R3", n);
    const Columnas c{*s};
    const int r3 = c("R3"), xx = c("XX"), yy = c("YY");
    m.NumJuntasDesplazadas = Todas(*s, [&] {
      m.R3.push_back(s->Corto(r3));
      m.XX.push_back(s->Doble(xx));
      m.YY.push_back(s->Doble(yy));
    });
  }
  {
    auto s = Filas(bd, "Juntasrestringidas", "R1", n);
    const Columnas c{*s};
    const int r1 = c("R1"), apoyo = c("Apoyo");
    m.NumJuntasRestringidas = Todas(*s, [&] {
      m.R1.push_back(s->Corto(r1));
      m.Apoyo.push_back(s->Corto(apoyo));
    });
  }
  {
    auto s = Filas(bd, "JuntasResortes", "R10", n);
    const Columnas c{*s};
    const int r10 = c("R10"), sh = c("SH10"), sv = c("SV10"), sm = c("SM10");
    m.NumJuntasResortes = Todas(*s, [&] {
      m.R10.push_back(s->Corto(r10));
      m.SH10.push_back(s->Doble(sh));
      m.SV10.push_back(s->Doble(sv));
      m.SM10.push_back(s->Doble(sm));
    });
  }
}

void LeerTipos(BaseDatos& bd, ModeloViga& m) {
  auto s = Filas(bd, "TiposDivuz", "Tipo", m.NombreVigaActual);
  const Columnas c{*s};
  const int des = c("Designacion"), b1 = c("B1"), t1 = c("T1");
  const bool concreto = m.OpcionConcreto == 0;
  // A missing or non-positive size falls back to 0.30 x 0.50 for concrete.
  auto medida = [&](int col, double porDefecto) {
    const double v = s->Nula(col) ? 0.0 : s->Doble(col);
    return v > 0 ? v : (concreto ? porDefecto : 0.0);
  };
  m.NumTiposDivuz = Todas(*s, [&] {
    m.Designacion.push_back(s->Texto(des));
    m.B1.push_back(medida(b1, 0.3));
    m.T1.push_back(medida(t1, 0.5));
  });
  if (m.NumTiposDivuz == 0) {
    m.NumTiposDivuz = 1;
    m.B1.push_back(concreto ? 0.3 : 0.0);
    m.T1.push_back(concreto ? 0.5 : 0.0);
    m.Designacion.emplace_back();
  }
}

void LeerCargas(BaseDatos& bd, ModeloViga& m) {
  auto s = Filas(bd, "CargasTramos", "Tramo", m.NombreVigaActual);
  const Columnas c{*s};
  const int w1 = c("W1"), grav = c("Gravedad"), c2 = c("CantW2"), c3 = c("CantW3"), w4 = c("W4"),
            w5 = c("W5"), la5 = c("la5"), c6 = c("CantW6"), c7 = c("CantW7"), c8 = c("CantW8");
  const auto p = c(kP), lp = c(kLp), w3 = c(kW3), la3 = c(kLa3), lb3 = c(kLb3), w6 = c(kW6),
             la6 = c(kLa6), lb6 = c(kLb6), w7 = c(kW7), la7 = c(kLa7), lb7 = c(kLb7),
             wi8 = c(kWIzq8), wd8 = c(kWDer8), la8 = c(kLa8), lb8 = c(kLb8);
  const Sentencia& f = *s;
  PorPosicion(*s, m.NT, "CargasTramos", m.NombreVigaActual, [&](int i) {
    m.W1[i] = f.Largo(w1);
    m.Gravedad[i] = f.Byte(grav);
    m.CantW2[i] = CuentaCargas(f, c2, MaxCargas10, i);
    for (int k = 1; k <= m.CantW2[i]; ++k) {
      m.P[i][k] = f.Largo(p[k]);
      m.Lp[i][k] = f.Doble(lp[k]);
    }
    m.CantW3[i] = CuentaCargas(f, c3, MaxCargas10, i);
    for (int k = 1; k <= m.CantW3[i]; ++k) {
      m.W3_[i][k] = f.Largo(w3[k]);
      m.La3_[i][k] = f.Doble(la3[k]);
      m.Lb3_[i][k] = f.Doble(lb3[k]);
    }
    m.W4[i] = f.Largo(w4);
    m.W5[i] = f.Largo(w5);
    m.la5[i] = f.Doble(la5);
    m.CantW6[i] = CuentaCargas(f, c6, MaxCargas5, i);
    for (int k = 1; k <= m.CantW6[i]; ++k) {
      m.W6_[i][k] = f.Largo(w6[k]);
      m.La6_[i][k] = f.Doble(la6[k]);
      m.Lb6_[i][k] = f.Doble(lb6[k]);
    }
    m.CantW7[i] = CuentaCargas(f, c7, MaxCargas5, i);
    for (int k = 1; k <= m.CantW7[i]; ++k) {
      m.W7_[i][k] = f.Largo(w7[k]);
      m.La7_[i][k] = f.Doble(la7[k]);
      m.Lb7_[i][k] = f.Doble(lb7[k]);
    }
    m.CantW8[i] = CuentaCargas(f, c8, MaxCargas5, i);
    for (int k = 1; k <= m.CantW8[i]; ++k) {
      m.WIzq8_[i][k] = f.Largo(wi8[k]);
      m.WDer8_[i][k] = f.Largo(wd8[k]);
      m.La8_[i][k] = f.Doble(la8[k]);
      m.Lb8_[i][k] = f.Doble(lb8[k]);
    }
  });
}

// ---------------------------------------------------------------- writing

// An INSERT prepared once per column list and reused for every row that sets the
// same columns.
class Insercion {
 public:
  Insercion(BaseDatos& bd, std::string tabla) : bd_(bd), tabla_(std::move(tabla)) {}
  void Columna(const std::string& nombre, Valor v) {
    columnas_.push_back(&nombre);
    valores_.push_back(std::move(v));
  }
  void Fila() {
    auto& s = preparadas_[columnas_];
    if (!s) s = std::make_unique<Sentencia>(bd_, Sql());
    for (size_t i = 0; i < valores_.size(); ++i) s->Enlazar(static_cast<int>(i) + 1, valores_[i]);
    s->Ejecutar();
    s->Reiniciar();
    columnas_.clear();
    valores_.clear();
  }

 private:
  std::string Sql() const {
    std::string cols, marcas;
    for (size_t i = 0; i < columnas_.size(); ++i) {
      cols += (i ? ", " : "") + *columnas_[i];
      marcas += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT INTO " + tabla_ + " (" + cols + ") VALUES (" + marcas + ")";
  }
  BaseDatos& bd_;
  std::string tabla_;
  std::vector<const std::string*> columnas_;
  std::vector<Valor> valores_;
  // Keyed by the column names' addresses: each name is one constant string.
  std::map<std::vector<const std::string*>, std::unique_ptr<Sentencia>> preparadas_;
};

// Column names as stable strings for Insercion.
const std::string kNombreViga = "NombreViga", kTramo = "Tramo", kLT = "LT", kVT = "VT",
                  kNumero = "Numero", kEje = "NombreEje", kLDer = "LDer", kLIzq = "LIzq", kHC = "HC",
                  kR3 = "R3", kXX = "XX", kYY = "YY", kR1 = "R1", kApoyo = "Apoyo", kR10 = "R10",
                  kSH10 = "SH10", kSV10 = "SV10", kSM10 = "SM10", kTipo = "Tipo", kB1 = "B1",
                  kT1 = "T1", kDesignacion = "Designacion", kW1 = "W1", kGravedad = "Gravedad",
                  kCantW2 = "CantW2", kCantW3 = "CantW3", kW4 = "W4", kW5 = "W5", kla5 = "la5",
                  kCantW6 = "CantW6", kCantW7 = "CantW7", kCantW8 = "CantW8", kR2 = "R2",
                  kQC1 = "QC1", kQC2 = "QC2", kQC3 = "QC3";

Valor E(int64_t v) { return v; }
Valor D(double v) { return v; }

void Borrar(BaseDatos& bd, std::string_view tabla, const std::string& nombre) {
  bd.Ejecutar("DELETE FROM " + std::string(tabla) + PorNombre, {nombre});
}

void EscribirCargas(Insercion& ins, const ModeloViga& m, int i) {
  ins.Columna(kW1, E(m.W1[i]));
  ins.Columna(kGravedad, E(m.Gravedad[i]));
  ins.Columna(kCantW2, E(m.CantW2[i]));
  for (int k = 1; k <= m.CantW2[i]; ++k) {
    ins.Columna(kP[k], E(m.P[i][k]));
    ins.Columna(kLp[k], D(m.Lp[i][k]));
  }
  ins.Columna(kCantW3, E(m.CantW3[i]));
  for (int k = 1; k <= m.CantW3[i]; ++k) {
    ins.Columna(kW3[k], E(m.W3_[i][k]));
    ins.Columna(kLa3[k], D(m.La3_[i][k]));
    ins.Columna(kLb3[k], D(m.Lb3_[i][k]));
  }
  ins.Columna(kW4, E(m.W4[i]));
  ins.Columna(kW5, E(m.W5[i]));
  ins.Columna(kla5, D(m.la5[i]));
  ins.Columna(kCantW6, E(m.CantW6[i]));
  for (int k = 1; k <= m.CantW6[i]; ++k) {
    ins.Columna(kW6[k], E(m.W6_[i][k]));
    ins.Columna(kLa6[k], D(m.La6_[i][k]));
    ins.Columna(kLb6[k], D(m.Lb6_[i][k]));
  }
  ins.Columna(kCantW7, E(m.CantW7[i]));
  for (int k = 1; k <= m.CantW7[i]; ++k) {
    ins.Columna(kW7[k], E(m.W7_[i][k]));
    ins.Columna(kLa7[k], D(m.La7_[i][k]));
    ins.Columna(kLb7[k], D(m.Lb7_[i][k]));
  }
  ins.Columna(kCantW8, E(m.CantW8[i]));
  for (int k = 1; k <= m.CantW8[i]; ++k) {
    ins.Columna(kWIzq8[k], E(m.WIzq8_[i][k]));
    ins.Columna(kWDer8[k], E(m.WDer8_[i][k]));
    ins.Columna(kLa8[k], D(m.La8_[i][k]));
    ins.Columna(kLb8[k], D(m.Lb8_[i][k]));
  }
}

// The beam's rows of the eight tables other than GeneralViga, each table cleared
// of the name first. `conApoyos`: joints without vertical support store 0 sizes.
void EscribirTablas(BaseDatos& bd, const ModeloViga& m, const std::string& nombre, bool conApoyos) {
  const int juntas = SumaCorta(m.NT, 1);
  const std::vector<bool> apoyada = JuntasApoyadas(m);
  auto tabla = [&](const char* t, auto&& filas) {
    Borrar(bd, t, nombre);
    Insercion ins(bd, t);
    filas(ins, [&] { ins.Columna(kNombreViga, nombre); });
  };
  tabla("Tramos", [&](Insercion& ins, auto clave) {
    for (int i = 1; i <= m.NT; ++i) {
      clave();
      ins.Columna(kTramo, E(i)); ins.Columna(kLT, D(m.LT[i])); ins.Columna(kVT, D(m.VT[i]));
      ins.Fila();
    }
  });
  tabla("Juntas", [&](Insercion& ins, auto clave) {
    for (int j = 1; j <= juntas; ++j) {
      const bool medidas = !conApoyos || apoyada[j];
      clave();
      ins.Columna(kNumero, E(j));
      ins.Columna(kEje, m.NombreEje[j]);
      ins.Columna(kLDer, D(medidas ? m.LDer[j] : 0));
      ins.Columna(kLIzq, D(medidas ? m.LIzq[j] : 0));
      ins.Columna(kHC, D(medidas ? m.HC[j] : 0));
      ins.Fila();
    }
  });
  tabla("JuntasDesplazadas", [&](Insercion& ins, auto clave) {
    for (int k = 1; k <= m.NumJuntasDesplazadas; ++k) {
      clave();
      ins.Columna(kR3, E(m.R3[k])); ins.Columna(kXX, D(m.XX[k])); ins.Columna(kYY, D(m.YY[k]));
      ins.Fila();
    }
  });
  tabla("Juntasrestringidas", [&](Insercion& ins, auto clave) {
    for (int k = 1; k <= m.NumJuntasRestringidas; ++k) {
      clave();
      ins.Columna(kR1, E(m.R1[k])); ins.Columna(kApoyo, E(m.Apoyo[k]));
      ins.Fila();
    }
  });
  tabla("JuntasResortes", [&](Insercion& ins, auto clave) {
    for (int k = 1; k <= m.NumJuntasResortes; ++k) {
      clave();
      ins.Columna(kR10, E(m.R10[k])); ins.Columna(kSH10, D(m.SH10[k]));
      ins.Columna(kSV10, D(m.SV10[k])); ins.Columna(kSM10, D(m.SM10[k]));
      ins.Fila();
    }
  });
  tabla("TiposDivuz", [&](Insercion& ins, auto clave) {
    for (int k = 1; k <= m.NumTiposDivuz; ++k) {
      clave();
      ins.Columna(kTipo, E(k)); ins.Columna(kB1, D(m.B1[k])); ins.Columna(kT1, D(m.T1[k]));
      ins.Columna(kDesignacion, m.Designacion[k]);
      ins.Fila();
    }
  });
  tabla("CargasTramos", [&](Insercion& ins, auto clave) {
    for (int i = 1; i <= m.NT; ++i) {
      clave();
      ins.Columna(kTramo, E(i));
      EscribirCargas(ins, m, i);
      ins.Fila();
    }
  });
  tabla("AccionesNodales", [&](Insercion& ins, auto clave) {
    for (int k = 1; k <= m.NumAccionesNodales; ++k) {
      clave();
      ins.Columna(kR2, E(m.R2[k])); ins.Columna(kQC1, D(m.QC1[k]));
      ins.Columna(kQC2, D(m.QC2[k])); ins.Columna(kQC3, D(m.QC3[k]));
      ins.Fila();
    }
  });
}

void InsertarCabecera(BaseDatos& bd, const ModeloViga& m, const std::string& nombre) {
  bd.Ejecutar("INSERT INTO GeneralViga (NombreViga, NT, OpcionConcreto, OpcionCarga, FMayoracionTC, "
              "FMayoracion) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
              {nombre, E(m.NT), E(m.OpcionConcreto), E(m.OpcionCarga), D(m.FMayoracionTC),
               D(m.FMayoracion)});
}

std::vector<int64_t> RowidsViga(BaseDatos& bd, const std::string& nombre) {
  Sentencia s(bd, std::string("SELECT rowid FROM GeneralViga") + PorNombre);
  s.Enlazar(1, nombre);
  std::vector<int64_t> r;
  while (s.Paso()) r.push_back(std::get<int64_t>(s.Columna(0)));
  return r;
}

void ExigirNombre(const std::string& nombre) {
  if (nombre.empty()) throw ErrorQor(ErrDatosNoValidos, "La viga no tiene nombre.");
}

}  // namespace

BaseDatos AbrirProyecto(const std::string& ruta) { return BaseDatos(ruta, TablasProyecto); }

void LeerViga(BaseDatos& bd, ModeloViga& m) {
  ModeloViga v;
  v.NombreVigaActual = m.NombreVigaActual;
  {
    auto s = Filas(bd, "GeneralViga", "rowid", v.NombreVigaActual);
    if (!s->Paso()) {
      ValoresInicialesViga(m);
      return;
    }
    const Columnas c{*s};
    v.NT = s->Corto(c("NT"));
    v.OpcionConcreto = s->Byte(c("OpcionConcreto"));
    v.OpcionCarga = s->Byte(c("OpcionCarga"));
    v.FMayoracionTC = s->Doble(c("FMayoracionTC"));
    v.FMayoracion = s->Doble(c("FMayoracion"));
  }
  if (v.NT < 0)
    throw ErrorQor(ErrDatosNoValidos, "La viga no es válida: el número de tramos es negativo.");
  VaciarModelo(v);

  LeerTramos(bd, v);
  LeerJuntas(bd, v);
  LeerListas(bd, v);
  LeerTipos(bd, v);
  LeerCargas(bd, v);
  {
    auto s = Filas(bd, "AccionesNodales", "R2", v.NombreVigaActual);
    const Columnas c{*s};
    const int r2 = c("R2"), q1 = c("QC1"), q2 = c("QC2"), q3 = c("QC3");
    v.NumAccionesNodales = Todas(*s, [&] {
      v.R2.push_back(s->Corto(r2));
      v.QC1.push_back(s->Doble(q1));
      v.QC2.push_back(s->Doble(q2));
      v.QC3.push_back(s->Doble(q3));
    });
  }
  ComprobarModelo(v);
  m = std::move(v);
}

void SalvarViga(ProyectoAbierto& p, const ModeloViga& m) {
  ComprobarModelo(m);
  const std::string& nombre = m.NombreVigaActual;
  ExigirNombre(nombre);
  BaseDatos& bd = p.BDProyecto;
  int64_t rowid = 0;
  {
    Transaccion t(bd);
    if (p.VigaNueva) {
      if (ExisteViga(bd, nombre))
        throw ErrorQor(ErrDatosNoValidos, "Ya existe una viga con el nombre " + Entre(nombre) + ".");
      InsertarCabecera(bd, m, nombre);
      rowid = bd.UltimoRowid();
    } else {
      const int cambiadas = bd.Ejecutar(
          std::string("UPDATE GeneralViga SET NT = ?2, OpcionConcreto = ?3, OpcionCarga = ?4, "
                      "FMayoracionTC = ?5, FMayoracion = ?6") + PorNombre,
          {nombre, E(m.NT), E(m.OpcionConcreto), E(m.OpcionCarga), D(m.FMayoracionTC),
           D(m.FMayoracion)});
      if (cambiadas != 1)
        throw ErrorQor(ErrSinRegistroActual,
                       cambiadas == 0
                           ? "No se encuentra la viga " + Entre(nombre) + " en el proyecto."
                           : "El proyecto tiene varias vigas con el nombre " + Entre(nombre) + ".");
      rowid = RowidsViga(bd, nombre).front();
    }
    EscribirTablas(bd, m, nombre, true);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto()) {
    if (p.VigaNueva)
      p.RsDivuz.AnexarFila(rowid);
    else
      p.RsDivuz.RefrescarFila(rowid);
  }
  p.VigaSalvada = true;
  p.VigaNueva = false;
}

void CopiarViga(ProyectoAbierto& p, const ModeloViga& m) {
  ComprobarModelo(m);
  const std::string nombre = p.NombreVigaCopia;
  ExigirNombre(nombre);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> anteriores;
  int64_t rowid = 0;
  {
    Transaccion t(bd);
    anteriores = RowidsViga(bd, nombre);
    Borrar(bd, "GeneralViga", nombre);
    InsertarCabecera(bd, m, nombre);
    rowid = bd.UltimoRowid();
    EscribirTablas(bd, m, nombre, false);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto()) {
    for (int64_t r : anteriores) p.RsDivuz.QuitarFila(r);
    p.RsDivuz.AnexarFila(rowid);
  }
}

void BorrarViga(ProyectoAbierto& p, std::string_view nombreVista) {
  const std::string nombre(nombreVista);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> filas;
  {
    Transaccion t(bd);
    filas = RowidsViga(bd, nombre);
    // GeneralViga last: the beam exists until its other rows are gone.
    for (size_t k = TablasProyecto.size() - 1; k >= 1; --k) Borrar(bd, TablasProyecto[k], nombre);
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto())
    for (int64_t r : filas) p.RsDivuz.QuitarFila(r);
}

void RenombrarViga(ProyectoAbierto& p, std::string_view viejoVista, std::string_view nuevoVista) {
  const std::string viejo(viejoVista), nuevo(nuevoVista);
  ExigirNombre(nuevo);
  BaseDatos& bd = p.BDProyecto;
  std::vector<int64_t> filas;
  {
    Transaccion t(bd);
    if (!MismoNombre(viejo, nuevo) && ExisteViga(bd, nuevo))
      throw ErrorQor(ErrDatosNoValidos, "Ya existe una viga con el nombre " + Entre(nuevo) + ".");
    filas = RowidsViga(bd, viejo);
    for (size_t k = TablasProyecto.size() - 1; k >= 1; --k)
      bd.Ejecutar("UPDATE " + std::string(TablasProyecto[k]) + " SET NombreViga = ?2" + PorNombre,
                  {viejo, nuevo});
    t.Confirmar();
  }
  if (p.RsDivuz.Abierto())
    for (int64_t r : filas) p.RsDivuz.RefrescarFila(r);
}

bool ExisteViga(BaseDatos& bd, std::string_view nombre) {
  Sentencia s(bd, std::string("SELECT 1 FROM GeneralViga") + PorNombre + " LIMIT 1");
  s.Enlazar(1, std::string(nombre));
  return s.Paso();
}

void AbrirRegistrosProyecto(ProyectoAbierto& p) {
  p.RsDivuz = Registros(p.BDProyecto, "GeneralViga", {}, {}, "NombreViga COLLATE NOMBRE");
}

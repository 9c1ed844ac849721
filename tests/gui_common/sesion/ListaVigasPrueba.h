#pragma once
// A temporary project with a few stored beams, the session around it, scripted
// dialogs and a stand-in for the project window that records what the commands
// asked of it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "DialogosGuion.h"
#include "Grid.h"
#include "LienzoImagen.h"
#include "ListaDivuz.h"
#include "ProyectoViga.h"
#include "Puntero.h"
#include "Sesion.h"
#include "TecladoPrueba.h"
#include "VentanasPrueba.h"
#include "VigaCompleta.h"

// A test name from a parameter's text.
inline std::string NombrePrueba(std::string texto) {
  // Every character that is not a letter or digit becomes an underscore, so "a b-1" becomes
  // "a_b_1".
  for (char& ch : texto)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return texto;
}

// The project window as the commands see it: a real list, and records of the rest.
class VentanaFalsa : public ListaDivuz {
 public:
  explicit VentanaFalsa(Sesion& s) : s_(s) { lista.FijarColumnas(1); }

  Grid& Spread1() override { return lista; }
  void MuestreNombre(const QString& n) override { nombre = n; }
  void HabiliteMovimiento(bool a, bool b) override {
    anterior = a;
    siguiente = b;
  }
  // Index 1 reports the "next" button, and every other index reports "previous".
  bool MovimientoHabilitado(int i) const override { return i == 1 ? siguiente : anterior; }
  bool BtoMove_Click(int) override { return false; }
  // Walking the record set moves its cursor to the end. Code that reads the current record
  // afterwards must set a position first. One grid row is made per record, starting at row 1.
  void ColoquePantalla() override {
    Registros& rs = s_.Proyecto.RsDivuz;
    lista.FijarFilas(rs.Cantidad());
    if (rs.Cantidad() == 0) return;
    int fila = 1;
    for (rs.MoverPrimero(); !rs.AlFinal(); rs.MoverSiguiente())
      lista.FijarTexto(1, fila++, QString::fromStdString(rs.Texto("NombreViga")));
  }
  // Grid rows count from 1 and record positions from 0, hence fila - 1. The selected beam is then
  // read into the session's model.
  void ColoqueDivuzSpread(int fila) override {
    selecciones.push_back(fila);
    s_.Proyecto.RsDivuz.FijarPosicion(fila - 1);
    s_.Viga.NombreVigaActual = s_.Proyecto.RsDivuz.Texto("NombreViga");
    LeerViga(s_.Proyecto.BDProyecto, s_.Viga);
  }
  int PestanaActiva() const override { return pestana; }
  // Going back to the first tab also turns off all three result views.
  void PrimeraPestana() override {
    pestana = 1;
    s_.Vista.VerDiagramas = s_.Vista.VerDiseno = s_.Vista.VerReacciones = false;
  }
  void DibujeVigaPantalla() override { dibujadas.push_back(s_.Viga.NombreVigaActual); }
  void DibujeSinVigas() override { ++vacios; }
  void FocoDibujo() override { ++focos; }
  bool Cargando() const override { return cargando; }
  void RestaurarTrasComando() override { ++restauraciones; }
  LienzoImagen& Picture4() override { return picture4; }
  void MuestreProgreso(float valor, const QString& etiqueta) override { progreso.emplace_back(valor, etiqueta); }
  void OculteProgreso() override { ++ocultados; }

  Grid lista;
  LienzoImagen picture4{51, 51};
  std::vector<std::pair<float, QString>> progreso;
  int ocultados = 0;
  QString nombre;
  bool anterior = false, siguiente = false;
  int pestana = 1;
  std::vector<int> selecciones;
  std::vector<std::string> dibujadas;  // NombreVigaActual at each drawing
  int vacios = 0, focos = 0, restauraciones = 0;
  bool cargando = false;

 private:
  Sesion& s_;
};

class ListaVigas : public ::testing::Test {
 protected:
  // The project file is a copy made writable for its owner, so saves during a test change only the
  // copy. The window is built last, over a session whose project is already open.
  void SetUp() override {
    AplicacionVentanas();
    ASSERT_TRUE(carpeta.isValid());
    ruta = carpeta.filePath("Prueba.vig").toStdString();
    ASSERT_TRUE(QFile::copy(TRAVENOR_CARPETA_PROGRAMA "/Imagen/ImagenViga.qor",
                            QString::fromStdString(ruta)));
    QFile::setPermissions(QString::fromStdString(ruta), QFile::ReadOwner | QFile::WriteOwner);
    s.Dialogos = &guion;
    s.Proyecto.BDProyecto = AbrirProyecto(ruta);
    DatosProyecto d;
    d.Proyecto = "Edificio";
    d.Fecha = std::chrono::year(2024) / 3 / 5;
    d.FC = 250;
    d.FY = 4200;
    d.D8 = 0.05;
    d.PesoConcreto = 2500;
    d.CFormaConcreto = 1.2;
    d.ModuloAcero = 2.1e6;
    d.PesoAcero = 7850;
    d.CFormaAcero = 1.2;
    EscribirDatosProyecto(s.Proyecto.BDProyecto, d);
    ventana = std::make_unique<VentanaFalsa>(s);
  }
  // The pointer is reset even after a failed check, so the next test starts from the normal
  // pointer.
  void TearDown() override {
    EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("\n").toStdString();
    EXPECT_EQ(guion.Pendientes(), 0);
    EXPECT_EQ(PunteroActual(), Puntero::Normal);
    PunteroPantalla(Puntero::Normal);
  }

  // Stores the beams (beam k with k + 1 spans), opens the list as the project window
  // does and selects row `fila`.
  void Proyecto(const std::vector<std::string>& nombres, int fila = 1) {
    // Beam k gets k + 1 spans. VigaNueva is set before each save so that every beam is stored as
    // new.
    int16_t nt = 2;
    for (const std::string& n : nombres) {
      s.Proyecto.VigaNueva = true;
      SalvarViga(s.Proyecto, VigaCompleta(n, nt++));
    }
    AbrirRegistrosProyecto(s.Proyecto);
    ventana->ColoquePantalla();
    // With no beams, only the empty list is shown and nothing is selected or read.
    if (nombres.empty()) return;
    ventana->lista.FijarCeldaActiva(1, fila);
    s.Proyecto.RsDivuz.FijarPosicion(fila - 1);
    s.Viga.NombreVigaActual = s.Proyecto.RsDivuz.Texto("NombreViga");
    LeerViga(s.Proyecto.BDProyecto, s.Viga);
  }

  // A dialog built with these arguments, shown and active.
  template <class Dialogo, class... Argumentos>
  std::unique_ptr<Dialogo> Mostrado(Argumentos&&... argumentos) {
    // A dialog that never becomes active only fails an expectation and is still returned.
    auto d = std::make_unique<Dialogo>(std::forward<Argumentos>(argumentos)...);
    d->show();
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
    return d;
  }

  // The names the list shows, in order.
  std::vector<std::string> Lista() const {
    std::vector<std::string> r;
    for (int f = 1; f <= ventana->lista.Filas(); ++f)
      r.push_back(ventana->lista.Texto(1, f).toStdString());
    return r;
  }
  std::vector<std::string> NombresRs() {
    std::vector<std::string> r;
    Registros& rs = s.Proyecto.RsDivuz;
    const int posicion = rs.Posicion();
    for (int i = 0; i < rs.Cantidad(); ++i) {
      rs.FijarPosicion(i);
      r.push_back(rs.Texto("NombreViga"));
    }
    // A negative starting position means there was no current record, so none is restored.
    if (posicion >= 0) rs.FijarPosicion(posicion);
    return r;
  }

  // Every row of the nine beam tables as text, by table, in storage order.
  using Volcado = std::map<std::string, std::vector<std::string>>;
  // Table 0 of TablasProyecto is left out. Rows whose NombreViga equals sinViga are skipped. Each
  // kept row is its columns joined with "|", with NULL marking null values.
  Volcado Tablas(const std::string& sinViga = "\x01") {
    Volcado r;
    for (size_t t = 1; t < TablasProyecto.size(); ++t) {
      const std::string tabla(TablasProyecto[t]);
      Sentencia st(s.Proyecto.BDProyecto, "SELECT * FROM " + tabla + " ORDER BY rowid");
      auto& filas = r[tabla];
      const int clave = st.IndiceColumna("NombreViga");
      while (st.Paso()) {
        if (st.Texto(clave) == sinViga) continue;
        std::string fila;
        for (int i = 0; i < st.Columnas(); ++i) fila += (st.Nula(i) ? "NULL" : st.Texto(i)) + "|";
        filas.push_back(fila);
      }
    }
    return r;
  }
  // Rows holding exactly this name, over the nine beam tables.
  int FilasDe(const std::string& nombre) {
    int n = 0;
    for (size_t t = 1; t < TablasProyecto.size(); ++t) {
      Sentencia st(s.Proyecto.BDProyecto, "SELECT count(*) FROM " + std::string(TablasProyecto[t]) +
                                             " WHERE NombreViga = ?1");
      st.Enlazar(1, nombre);
      st.Paso();
      n += st.Largo(0);
    }
    return n;
  }
  // A fault inside the project file: the statement on `tabla` fails.
  void Falla(const std::string& momento, const std::string& tabla) {
    // The trigger has a fixed name, so only one fault can be set per project file. Its
    // RAISE(ABORT) makes the matching statement on the table fail with the message shown.
    s.Proyecto.BDProyecto.Ejecutar("CREATE TRIGGER falla " + momento + " ON " + tabla +
                                   " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
  }
  // Reads the stored copy into a fresh model, leaving the session's beam untouched.
  ModeloViga Guardada(const std::string& nombre) {
    ModeloViga m;
    m.NombreVigaActual = nombre;
    LeerViga(s.Proyecto.BDProyecto, m);
    return m;
  }
  // The message boxes shown so far.
  std::vector<PeticionMensaje> Mensajes() const {
    std::vector<PeticionMensaje> r;
    for (const LlamadaDialogo& l : guion.Llamadas())
      if (l.tipo == TipoDialogo::Mensaje) r.push_back(l.mensaje);
    return r;
  }

  // Members are destroyed in reverse order. The window, which holds a reference to the session,
  // goes before the session, and the temporary folder goes last.
  QTemporaryDir carpeta;
  std::string ruta;
  DialogosGuion guion;
  Sesion s;
  std::unique_ptr<VentanaFalsa> ventana;
};

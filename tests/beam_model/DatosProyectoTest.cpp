// The project data row, the beam list and opening a project file.
#include <fstream>
#include <iterator>

#include "ProyectoPrueba.h"
#include "VigaCompleta.h"

namespace {

using namespace std::chrono;
using Datos = ProyectoPrueba;

TEST_F(Datos, TheProjectDataRowReadsBackAsWritten) {
  DatosProyecto d;
  d.Proyecto = "Edificio Ñandú";
  d.Propietario = "O'Brien";
  d.Calculista = "Ing. \"Pérez\"";
  d.Comentario = "línea 1\nlínea 2";
  d.Cliente = "";
  d.Fecha = year(2024) / 12 / 31;
  d.PPV = true;
  d.OpcionEstribos = true;
  d.FC = 210;
  d.FY = 4200;
  d.D8 = 0.05;
  d.PesoConcreto = 2400;
  d.CFormaConcreto = 1.2;
  d.ModuloAcero = 2.1e6;
  d.PesoAcero = 7850;
  d.CFormaAcero = 2;
  EscribirDatosProyecto(p_.BDProyecto, d);
  EXPECT_EQ(Filas("GeneralProyecto"), 1);
  DatosProyecto leido;
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido, d);
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido, d);
  Sentencia s(p_.BDProyecto, "SELECT Fecha, PPV, DEFCOR FROM GeneralProyecto");
  s.Paso();
  EXPECT_EQ(s.Texto(0), "31/12/2024");
  EXPECT_EQ(s.Largo(1), -1);
  EXPECT_EQ(s.Largo(2), 0);
}

TEST_F(Datos, ARecordNeverGivenADateStoresOneThatReadsBack) {
  DatosProyecto sinFecha;
  EscribirDatosProyecto(p_.BDProyecto, sinFecha);
  DatosProyecto leido;
  leido.Fecha = year(2024) / 1 / 1;
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido.Fecha, year(1899) / 12 / 30);

  // An impossible date is refused before anything is written.
  DatosProyecto mala;
  mala.Proyecto = "no debe quedar";
  mala.Fecha = year(2024) / 2 / 30;
  EXPECT_THROW(EscribirDatosProyecto(p_.BDProyecto, mala), ErrorQor);
  LeerDatosProyecto(p_.BDProyecto, leido);
  EXPECT_EQ(leido.Proyecto, "");
}

TEST_F(Datos, StoredDatesReadInEveryFormTheyComeIn) {
  struct Caso { Valor guardada; year_month_day fecha; };
  const Caso casos[] = {
      {std::string("05/03/2024"), year(2024) / 3 / 5},
      {std::string("5/3/2024 10:30:00"), year(2024) / 3 / 5},
      {std::string("2024-03-05"), year(2024) / 3 / 5},
      {std::string("2024-03-05 23:59:59"), year(2024) / 3 / 5},
      {45356.75, year(2024) / 3 / 5},  // days from 30/12/1899 with a time of day
      {int64_t{2}, year(1900) / 1 / 1},
  };
  for (const Caso& c : casos) {
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET Fecha = ?1", {c.guardada});
    DatosProyecto d;
    LeerDatosProyecto(p_.BDProyecto, d);
    EXPECT_EQ(d.Fecha, c.fecha) << ValorTexto(c.guardada, "");
  }
  for (const char* mala : {"", "31/02/2024", "mañana", "05/03/2024x", "13/13/2024"}) {
    p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET Fecha = ?1", {std::string(mala)});
    DatosProyecto d;
    d.Proyecto = "sin tocar";
    EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrTipo) << mala;
    EXPECT_EQ(d.Proyecto, "sin tocar");
  }
}

TEST_F(Datos, AnEmptyOrNullRowRaisesAndLeavesTheRecord) {
  DatosProyecto d;
  LeerDatosProyecto(p_.BDProyecto, d);
  const DatosProyecto antes = d;
  p_.BDProyecto.Ejecutar("UPDATE GeneralProyecto SET FC = NULL");
  EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrTipo);
  EXPECT_EQ(d, antes);
  p_.BDProyecto.Ejecutar("DELETE FROM GeneralProyecto");
  EXPECT_EQ(NumeroError([&] { LeerDatosProyecto(p_.BDProyecto, d); }), ErrSinRegistroActual);
  EXPECT_EQ(d, antes);
}

TEST_F(Datos, TheBeamListOpensAtTheFirstNameOrEmpty) {
  EXPECT_EQ(p_.RsDivuz.Cantidad(), 0);
  EXPECT_EQ(p_.RsDivuz.Posicion(), -1);
  for (const char* n : {"B2", "A1", "C3"}) Nueva(VigaCompleta(n, 1));
  AbrirRegistrosProyecto(p_);
  EXPECT_EQ(p_.RsDivuz.Cantidad(), 3);
  EXPECT_EQ(p_.RsDivuz.Posicion(), 0);
  EXPECT_EQ(p_.RsDivuz.Texto("NombreViga"), "A1");
}

TEST_F(Datos, AFileMissingATableIsRefusedUntouched) {
  p_.BDProyecto.Ejecutar("DROP TABLE TiposDivuz");
  p_.BDProyecto.Cerrar();
  auto bytes = [&] {
    std::ifstream f(ruta_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string antes = bytes();
  try {
    AbrirProyecto(ruta_);
    ADD_FAILURE();
  } catch (const ErrorQor& e) {
    EXPECT_EQ(e.Numero(), ErrTablaNoEncontrada);
    EXPECT_NE(e.Descripcion().find("TiposDivuz"), std::string::npos) << e.Descripcion();
  }
  EXPECT_EQ(bytes(), antes);
  const std::string falta = (dir_ / "Otro.vig").string();
  EXPECT_EQ(NumeroError([&] { AbrirProyecto(falta); }), ErrArchivoNoEncontrado);
  EXPECT_FALSE(std::filesystem::exists(falta));
}

}  // namespace

namespace {

// Every project the program ships (the example in its Imagen folder) opens, and
// each of its beams loads.
TEST_F(Datos, EveryBeamOfTheShippedProjectsLoads) {
  namespace fs = std::filesystem;
  int proyectos = 0;
  for (const auto& e : fs::directory_iterator(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen")) {
    if (e.path().extension() != ".vig") continue;
    ++proyectos;
    const fs::path copia = dir_ / e.path().filename();
    fs::copy_file(e.path(), copia);
    SCOPED_TRACE(e.path().filename().string());
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(copia.string());
    DatosProyecto d;
    EXPECT_NO_THROW(LeerDatosProyecto(p.BDProyecto, d));
    AbrirRegistrosProyecto(p);
    EXPECT_GT(p.RsDivuz.Cantidad(), 0);
    for (int i = 0; i < p.RsDivuz.Cantidad(); ++i) {
      p.RsDivuz.FijarPosicion(i);
      ModeloViga m;
      m.NombreVigaActual = p.RsDivuz.Texto("NombreViga");
      EXPECT_NO_THROW(LeerViga(p.BDProyecto, m)) << m.NombreVigaActual;
      EXPECT_EQ(m.NT, p.RsDivuz.Corto("NT")) << m.NombreVigaActual;
    }
  }
  if (proyectos == 0) GTEST_SKIP() << "no project ships yet";
}

}  // namespace

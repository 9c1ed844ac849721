// The four tools and the files the user names: an output that is one of the inputs,
// a destination that may not be written and a damaged CAD project are refused with
// one line before anything is written, the inputs left byte for byte; the user's
// words reach the tool, never Qt; a path that is not UTF-8 names its own file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HerramientaPrueba.h"

namespace {

namespace fs = std::filesystem;

class ArchivosDelUsuario : public ProyectoHerramientas {
 protected:
  void SetUp() override {
    ProyectoHerramientas::SetUp();
    Guarde("V1", 2);
    Guarde("V2", 3);
    p_.BDProyecto.Cerrar();
  }

  // Runs a tool that must refuse: one line holding `fragmento`, the folder's
  // entries and the bytes of the project and of `otros` as they were.
  void ExpectRechazoSinCambios(const std::string& programa, const std::vector<std::string>& argumentos,
                               const std::string& fragmento, const std::vector<std::string>& otros = {}) {
    std::vector<std::string> archivos = otros;
    archivos.push_back(ruta_);
    std::vector<std::string> antes;
    for (const std::string& a : archivos) antes.push_back(Bytes(a));
    const auto entradas = Entradas();
    ExpectRechazo(Corra(programa, argumentos), fragmento);
    EXPECT_EQ(Entradas(), entradas);
    for (size_t k = 0; k < archivos.size(); ++k)
      EXPECT_TRUE(Bytes(archivos[k]) == antes[k]) << archivos[k] << " changed";
  }

  // A CAD project of both beams, made by the tool.
  std::string Cad(const std::string& nombre) {
    const std::string cad = Ruta(nombre);
    const Corrida c = Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo"});
    EXPECT_EQ(c.estado, 0) << c.error;
    return cad;
  }
};

TEST_F(ArchivosDelUsuario, EachToolRefusesAnOutputThatIsAnInput) {
  fs::create_symlink(ruta_, Ruta("enlace.png"));
  fs::create_symlink(ruta_, Ruta("enlace.htm"));
  fs::create_hard_link(ruta_, Ruta("x.pdf"));
  fs::create_hard_link(ruta_, Ruta("duro.Cad"));
  const std::string otraGrafia = (dir_ / "." / "Prueba.vig").string();
  struct Caso {
    const char* nombre;
    std::string programa;
    std::vector<std::string> argumentos;
  };
  const Caso casos[] = {
      {"drawing over the project", TRAVENOR_DIBUJO, {ruta_, "V1", ruta_}},
      {"drawing over ./ the project", TRAVENOR_DIBUJO, {ruta_, "V1", otraGrafia, "--vista", "diseno"}},
      {"drawing through a link", TRAVENOR_DIBUJO, {ruta_, "V1", Ruta("enlace.png")}},
      {"new CAD project over the project", TRAVENOR_CAD, {ruta_, ruta_, "--nuevo"}},
      {"appended CAD project that is the project", TRAVENOR_CAD, {ruta_, Ruta("duro.Cad"), "--anexar"}},
      {"report over a project named .pdf", TRAVENOR_REPORTE, {Ruta("x.pdf"), Ruta("x.pdf")}},
      {"report through a link", TRAVENOR_REPORTE, {ruta_, Ruta("enlace.htm"), "--viga", "V2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ExpectRechazoSinCambios(c.programa, c.argumentos, "es el mismo archivo que");
  }
}

// Qt's own options, given as beam names, are the tool's words: the beam is found,
// drawn, reported and exported alone.
TEST_F(ArchivosDelUsuario, QtOptionNamesAreBeamNames) {
  const char* nombres[] = {"-platform", "-platformpluginpath", "-platformtheme", "-qmljsdebugger=port:3768",
                           "-style", "-stylesheet", "-reverse", "-session", "-display", "-geometry",
                           "-plugin", "-qwindowtitle", "-widgetcount", "-nograb"};
  {
    p_.BDProyecto = AbrirProyecto(ruta_);
    AbrirRegistrosProyecto(p_);
    for (const char* n : nombres) Guarde(n, 1);
    p_.BDProyecto.Cerrar();
  }
  for (const std::string n : nombres) {
    SCOPED_TRACE(n);
    Corrida c = Corra(TRAVENOR_DIBUJO, {ruta_, n, Ruta("v.png"), "--vista", "diagramas"});
    EXPECT_EQ(c.estado, 0) << c.error;
    EXPECT_EQ(c.error, "");
    EXPECT_TRUE(fs::is_regular_file(Ruta("v.png")));
    c = Corra(TRAVENOR_REPORTE, {ruta_, Ruta("r.htm"), "--viga", n, "--diagramas"});
    EXPECT_EQ(c.estado, 0) << c.error;
    EXPECT_EQ(c.error, "");
    c = Corra(TRAVENOR_CAD, {ruta_, Ruta("c.Cad"), "--nuevo", n, "--columnas"});
    EXPECT_EQ(c.estado, 0) << c.error;
    EXPECT_EQ(c.salida, "Se exportaron 1 viga(s) a " + Ruta("c.Cad") + "\n");
    c = Corra(TRAVENOR_ANALISIS, {ruta_, n});
    EXPECT_EQ(c.estado, 0) << c.error;
  }
}

// A Latin-1 "ñ" (byte 0xF1) in the project's and the outputs' names: each tool
// reads the project and writes its output under exactly the name it was given,
// saying nothing on standard error (nor Qt about a missing runtime folder).
TEST_F(ArchivosDelUsuario, PathsThatAreNotUtf8NameTheirOwnFiles) {
  const std::string proyecto = Ruta("Ca\xF1" "ada.vig");
  fs::copy_file(ruta_, proyecto);
  struct Caso {
    std::string programa;
    std::vector<std::string> argumentos;
    std::string salida;  // empty: the tool writes no file
  };
  const Caso casos[] = {
      {TRAVENOR_ANALISIS, {proyecto, "V2"}, ""},
      {TRAVENOR_DIBUJO, {proyecto, "V2", Ruta("Dise\xF1o.png")}, "Dise\xF1o.png"},
      {TRAVENOR_REPORTE, {proyecto, Ruta("Ri\xF1" "on.pdf"), "--viga", "V1"}, "Ri\xF1" "on.pdf"},
      {TRAVENOR_REPORTE, {proyecto, Ruta("Ri\xF1" "on.xlsx"), "--viga", "V1"}, "Ri\xF1" "on.xlsx"},
      {TRAVENOR_CAD, {proyecto, Ruta("Ni\xF1o.Cad"), "--nuevo"}, "Ni\xF1o.Cad"},
      {TRAVENOR_CAD, {proyecto, Ruta("Ni\xF1o.Cad"), "--anexar", "V1"}, "Ni\xF1o.Cad"},
  };
  const std::string antes = Bytes(proyecto);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.argumentos[1]);
    auto esperadas = Entradas();
    if (!c.salida.empty()) esperadas.insert(c.salida);
    const Corrida r = Corra(c.programa, c.argumentos);
    EXPECT_EQ(r.estado, 0) << r.error;
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(Entradas(), esperadas);
    if (!c.salida.empty()) {
      EXPECT_GT(fs::file_size(Ruta(c.salida)), 0u);
    }
  }
  EXPECT_TRUE(Bytes(proyecto) == antes);
}

// One rule for every format: an existing destination the user may not write (or a
// folder) is refused naming it, and stays as it was.
TEST_F(ArchivosDelUsuario, DestinationThatMayNotBeWrittenIsRefused) {
  const std::string cad = Cad("Marbelo.Cad");
  ::chmod(cad.c_str(), 0444);
  fs::create_directory(Ruta("carpeta.Cad"));
  struct Caso {
    std::string programa, destino;
    std::vector<std::string> despues;  // arguments after the destination
    std::string fragmento;
  };
  const Caso casos[] = {
      {TRAVENOR_REPORTE, "r.pdf", {}, "es de sólo lectura"},
      {TRAVENOR_REPORTE, "r.htm", {"--viga", "V1"}, "es de sólo lectura"},
      {TRAVENOR_REPORTE, "r.rtf", {}, "es de sólo lectura"},
      {TRAVENOR_REPORTE, "r.xlsx", {}, "es de sólo lectura"},
      {TRAVENOR_DIBUJO, "v.png", {}, "es de sólo lectura"},
      {TRAVENOR_CAD, "nuevo.Cad", {"--nuevo"}, "es de sólo lectura"},
      {TRAVENOR_CAD, "Marbelo.Cad", {"--anexar"}, "es de sólo lectura"},
      {TRAVENOR_CAD, "carpeta.Cad", {"--anexar"}, "es una carpeta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    const std::string destino = Ruta(c.destino);
    if (!fs::exists(destino)) {
      std::ofstream(destino) << "anterior";
      ::chmod(destino.c_str(), 0444);
    }
    std::vector<std::string> argumentos = {ruta_, destino};
    if (c.programa == TRAVENOR_DIBUJO) argumentos = {ruta_, "V1", destino};
    argumentos.insert(argumentos.end(), c.despues.begin(), c.despues.end());
    ExpectRechazoSinCambios(c.programa, argumentos, "\"" + destino + "\" " + c.fragmento,
                            fs::is_regular_file(destino) ? std::vector{destino} : std::vector<std::string>{});
    if (fs::is_regular_file(destino)) {
      EXPECT_EQ(fs::status(destino).permissions(), fs::perms(0444));
    }
  }
}

// A CAD project already damaged is checked whole before a beam is appended to it:
// refused naming it, nothing written.
TEST_F(ArchivosDelUsuario, AppendingToADamagedCadProjectIsRefused) {
  const std::string cad = Cad("Marbelo.Cad");
  const std::string sano = Bytes(cad);
  ASSERT_GT(sano.size(), 8u * 4096);
  const auto pagina = [&](size_t k) {
    return sano.substr(0, k * 4096) + std::string(4096, '\xA5') + sano.substr((k + 1) * 4096);
  };
  // The page of the CAD project's general row, which an append never reads.
  size_t proyecto = 0;
  {
    BaseDatos bd(cad);
    Sentencia s(bd, "SELECT rootpage FROM sqlite_master WHERE name = 'Proyecto'");
    ASSERT_TRUE(s.Paso());
    proyecto = static_cast<size_t>(s.Largo(0)) - 1;
  }
  struct Caso {
    const char* nombre;
    std::string bytes;
  };
  const Caso casos[] = {
      {"the general row's page overwritten", pagina(proyecto)},
      {"a table's page overwritten", pagina(sano.size() / 4096 - 2)},
      {"a middle page overwritten", pagina(sano.size() / 4096 / 2)},
      {"cut short", sano.substr(0, sano.size() / 2)},
      {"the schema page overwritten past its header",
       sano.substr(0, 100) + std::string(3996, '\x5A') + sano.substr(4096)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::ofstream(cad, std::ios::binary | std::ios::trunc) << c.bytes;
    ExpectRechazoSinCambios(TRAVENOR_CAD, {ruta_, cad, "--anexar", "V1"}, "\"" + cad + "\"", {cad});
  }
}

// A CAD project the disk cannot hold (a file size limit stands for the full disk)
// is reported naming the file the user named, never the new file beside it, with
// the system's reason in Spanish, in one line; nothing is left behind.
TEST_F(ArchivosDelUsuario, ACadProjectTheDiskCannotHoldNamesTheUsersFile) {
  const std::string cad = Ruta("Obra.Cad");
  const auto plantilla = fs::file_size(std::string(TRAVENOR_CARPETA_PROGRAMA) + "/Imagen/ImagenCAD8.qor");
  const auto entradas = Entradas();
  EntornoCorrida entorno;
  entorno.limiteArchivo = static_cast<long>(plantilla / 2);
  const Corrida c = Corra(TRAVENOR_CAD, {ruta_, cad, "--nuevo"}, entorno);
  ExpectRechazo(c, "No se pudo escribir el archivo \"" + cad +
                      "\": el archivo llegó al límite de tamaño de archivo del proceso (RLIMIT_FSIZE, ulimit -f)");
  EXPECT_EQ(c.error.find(cad + "."), std::string::npos) << c.error;
  EXPECT_EQ(Entradas(), entradas);
}

}  // namespace

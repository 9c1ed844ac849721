// The project data dialog on a real project file: the default row of a new project
// or an empty table, the modified flag, saving and reopening, the closing question
// and the date button's range rules with an injected today.
#include <gtest/gtest.h>

#include <limits>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include "Calendario.h"
#include "CalendarioMes.h"
#include "ControlesQor.h"
#include "DesmontajePrueba.h"
#include "DatosG.h"
#include "ProyectoTemporal.h"
#include "TecladoPrueba.h"

namespace {

// Today as the dialog sees it, passed to each instance Abrir makes. The default row takes it as
// its date (17/06/2025), and the date button's upper bound comes from it: 31 December of 2025 +
// 10, that is 2035-12-31.
const QDate kHoy(2025, 6, 17);

// A stored row that differs from the defaults in every checked value: PPV false and DEFCOR true,
// where the default row has the opposite; FC 280 against 250; D8 0.04 against 0.05. A test that
// reads it back can tell it apart from freshly written defaults.
DatosProyecto Guardados() {
  DatosProyecto d;
  d.Proyecto = "Edificio Norte";
  d.Propietario = "JUAN";
  d.Calculista = "MARIA";
  d.Comentario = "Losa";
  d.Cliente = "C-1";
  d.Fecha = std::chrono::year(2023) / 2 / 28;
  d.PPV = false;
  d.DEFCOR = true;
  d.FC = 280;
  d.FY = 4200;
  d.D8 = 0.04;
  d.PesoConcreto = 2400;
  d.CFormaConcreto = 1.2;
  d.ModuloAcero = 2000000;
  d.PesoAcero = 7800;
  d.CFormaAcero = 1.1;
  d.OpcionEstribos = true;
  return d;
}

// A click on the tick box itself, as a user aims.
void Marcar(QCheckBox* casilla) {
  QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
}

// Each test makes a project file with NuevoArchivo and opens it into sesion with AbrirEnSesion.
// guion holds the queued answers to message boxes (ResponderMensaje) and records each message
// shown (Llamadas), so a test can check what was asked and how often.
class DatosGPrueba : public ProyectoTemporal {
 protected:
  // Unloads the dialog, then closes the project database, then runs the base teardown. Tests that
  // loop over cases do the same two steps themselves, so each case starts with no dialog and a
  // closed file.
  void TearDown() override {
    DatosG::Unica().Descargar();
    sesion.Proyecto.BDProyecto.Cerrar();
    ProyectoTemporal::TearDown();
  }

  // ProyectoNuevo must be set before the instance is made and loaded. For a new project the
  // defaults replace the stored row and the dialog starts modified; otherwise an existing row is
  // shown unmodified. Form_Load is called here explicitly, before the window is shown.
  DatosG& Abrir(bool nuevo) {
    sesion.ProyectoNuevo = nuevo;
    DatosG& d = DatosG::Unica().Instancia(sesion, kHoy);
    d.Form_Load();
    d.show();
    return d;
  }

  // Flattens the dialog into 17 strings in a fixed order: the five text fields, the date as
  // dd/MM/yyyy, the three tick boxes as "1"/"0", then the eight number fields as displayed. For
  // example, 4200 shows as "4,200" and 0.04 as "0.040".
  QStringList Textos(DatosG& d) {
    QStringList t;
    for (int i = 1; i <= 5; ++i) t << d.Text(i)->text();
    t << d.DateTime1()->date().toString("dd/MM/yyyy");
    for (int i = 1; i <= 3; ++i) t << (d.Check(i)->isChecked() ? "1" : "0");
    for (int i = 1; i <= 8; ++i) t << d.Double(i)->text();
    return t;
  }

  // Select-all then keystrokes replaces the old text through key events, as a user does. Those
  // events are what upper-case letters and set the modified flag; setText would bypass them.
  void Escribir(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, texto);
  }
};

// The two cases end the same way: one row holding the defaults. In one, a new project already has
// a stored row; in the other, a project that is not new has an empty table.
TEST_F(DatosGPrueba, ProyectoNuevoOTablaVaciaRecibenLosDatosPredeterminados) {
  struct Caso {
    const char* nombre;
    bool nuevo;
    bool conFila;
  };
  const Caso casos[] = {{"proyecto nuevo", true, true}, {"tabla vacia", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const DatosProyecto viejos = Guardados();
    // nullptr leaves the table with no row at all.
    NuevoArchivo("P.vig", c.conFila ? &viejos : nullptr);
    AbrirEnSesion("P.vig");
    // The three values set here appear unchanged in the expected default row, so the defaults
    // carry them over from sesion.Datos rather than resetting them.
    sesion.Datos.CFormaConcreto = 1.2;  // the last data read in this run
    sesion.Datos.CFormaAcero = 1.1;
    sesion.Datos.OpcionEstribos = true;
    DatosG& d = Abrir(c.nuevo);

    DatosProyecto esperado;
    esperado.Fecha = std::chrono::year(2025) / 6 / 17;
    esperado.Calculista = "ana";
    esperado.PPV = true;
    esperado.FC = 250;
    esperado.FY = 4200;
    esperado.D8 = 0.05;
    esperado.PesoConcreto = 2500;
    esperado.ModuloAcero = 2100000;
    esperado.PesoAcero = 7850;
    esperado.CFormaConcreto = 1.2;
    esperado.CFormaAcero = 1.1;
    esperado.OpcionEstribos = true;
    // Exactly one row is left, so in the new-project case the stored Guardados row is replaced,
    // not kept beside the defaults.
    EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{esperado});
    EXPECT_EQ(sesion.Datos, esperado);
    EXPECT_EQ(Textos(d), (QStringList{"", "", "ana", "", "", "17/06/2025", "1", "0", "1", "250",
                                      "4,200", "0.050", "2,500", "2,100,000", "7,850", "1.20",
                                      "1.10"}));
    // The deformation tick box shows "0", so the concrete shape coefficient field starts disabled.
    EXPECT_FALSE(d.Double(7)->isEnabled());
    // Only the new project opens modified. The empty-table case writes its defaults at load time
    // yet opens clean, so closing it asks nothing.
    EXPECT_EQ(d.Modificado(), c.nuevo);
    EXPECT_EQ(d.windowTitle(), "Datos Generales     Proyecto: [P.vig]");
    if (c.nuevo) guion.ResponderMensaje(RespuestaNo);  // a new project starts modified
    d.close();
    // The default row was written during loading, so refusing to save on close does not remove it.
    EXPECT_EQ(FilasDatos(Ruta("P.vig")).size(), 1u) << "No keeps the default row";
    DatosG::Unica().Descargar();
  }
}

// The second date is kept as stored and not replaced by today; the dialog shows it as 30/12/1899.
// An unmodified dialog saves the identical row, and closes with no message.
TEST_F(DatosGPrueba, FilaExistenteSeMuestraTalCualYCerrarNoPregunta) {
  struct Caso {
    const char* nombre;
    std::chrono::year_month_day fecha;
    const char* fechaMostrada;
  };
  const Caso casos[] = {
      {"fecha corriente", std::chrono::year(2023) / 2 / 28, "28/02/2023"},
      {"fecha nunca dada", std::chrono::year(1899) / 12 / 30, "30/12/1899"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosProyecto d0 = Guardados();
    d0.Fecha = c.fecha;
    NuevoArchivo("P.vig", &d0);
    AbrirEnSesion("P.vig");
    DatosG& d = Abrir(false);
    EXPECT_EQ(Textos(d), (QStringList{"Edificio Norte", "JUAN", "MARIA", "Losa", "C-1",
                                      c.fechaMostrada, "0", "1", "1", "280", "4,200", "0.040",
                                      "2,400", "2,000,000", "7,800", "1.20", "1.10"}));
    EXPECT_TRUE(d.Double(7)->isEnabled());
    EXPECT_TRUE(d.Double(8)->isEnabled());
    EXPECT_FALSE(d.Modificado());
    // TxButton2 saves and leaves the dialog open; TxButton1 closes it.
    QTest::mouseClick(d.TxButton2(), Qt::LeftButton);  // saved untouched: the same row
    EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{d0});
    QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
    EXPECT_TRUE(d.isHidden());
    EXPECT_TRUE(guion.Llamadas().empty());
    EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{d0});
    DatosG::Unica().Descargar();
    sesion.Proyecto.BDProyecto.Cerrar();
  }
}

// All cases reuse one file. Each one closes with No, so the stored row never changes and every
// reopen starts unmodified; the ASSERT checks this before each edit.
TEST_F(DatosGPrueba, CadaEdicionMarcaModificado) {
  struct Caso {
    const char* nombre;
    std::function<void(DatosG&)> editar;
  };
  const Caso casos[] = {
      {"texto", [](DatosG& d) { QTest::keyClicks(d.Text(4), "x"); }},
      {"numero", [](DatosG& d) { QTest::keyClicks(d.Double(1), "1"); }},
      {"fecha", [](DatosG& d) { d.DateTime1()->setDate(QDate(2024, 1, 2)); }},
      {"peso propio", [](DatosG& d) { Marcar(d.Check(1)); }},
      {"estribos", [](DatosG& d) { Marcar(d.Check(3)); }},
      {"deformacion", [](DatosG& d) { Marcar(d.Check(2)); }},
  };
  const DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosG& d = Abrir(false);
    ASSERT_FALSE(d.Modificado());
    c.editar(d);
    EXPECT_TRUE(d.Modificado());
    guion.ResponderMensaje(RespuestaNo);
    d.close();
    DatosG::Unica().Descargar();
  }
}

// Check(2) switches both shape coefficient fields, 7 and 8, on and off together. The row is stored
// with DEFCOR false, so both start disabled.
TEST_F(DatosGPrueba, DeformacionPorCortanteHabilitaLosCoeficientes) {
  DatosProyecto d0 = Guardados();
  d0.DEFCOR = false;
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  EXPECT_FALSE(d.Double(7)->isEnabled());
  Marcar(d.Check(2));
  EXPECT_TRUE(d.Double(7)->isEnabled());
  EXPECT_TRUE(d.Double(8)->isEnabled());
  Marcar(d.Check(2));
  EXPECT_FALSE(d.Double(7)->isEnabled());
  EXPECT_FALSE(d.Double(8)->isEnabled());
  guion.ResponderMensaje(RespuestaNo);
  d.close();
  EXPECT_TRUE(d.isHidden());
}

// The file starts with no row. Loading writes the defaults, and saving then replaces them with the
// edited row.
TEST_F(DatosGPrueba, SalvarEscribeLaFilaRecortadaYReabrirLaMuestra) {
  NuevoArchivo("P.vig");
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  // Surrounding spaces are trimmed on save: "  Torre Sur  " is stored as "Torre Sur", and a field
  // of only spaces is stored as "".
  Escribir(d.Text(1), "  Torre Sur  ");
  Escribir(d.Text(2), "  pedro ");
  Escribir(d.Text(4), "    ");
  Escribir(d.Double(1), "3500");
  Escribir(d.Double(3), "0.075");
  Marcar(d.Check(2));
  // Field 7 accepts this input only because the Marcar call just before it enabled the field.
  Escribir(d.Double(7), "1.2");
  QTest::mouseClick(d.TxButton2(), Qt::LeftButton);
  EXPECT_FALSE(d.Modificado());
  EXPECT_TRUE(d.isVisible()) << "saving keeps the dialog open";

  const auto filas = FilasDatos(Ruta("P.vig"));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].Proyecto, "Torre Sur");
  EXPECT_EQ(filas[0].Propietario, "PEDRO");  // typed letters turn upper case
  EXPECT_EQ(filas[0].Comentario, "");
  EXPECT_EQ(filas[0].FC, 3500);
  EXPECT_EQ(filas[0].D8, 0.075);
  EXPECT_TRUE(filas[0].DEFCOR);
  EXPECT_EQ(filas[0].CFormaConcreto, 1.2);
  // Saving also updates the session's copy of the data, not just the file.
  EXPECT_EQ(sesion.Datos, filas[0]);

  QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
  DatosG::Unica().Descargar();
  // A fresh instance reads the row back from the file. Numbers are reformatted on display, so 3500
  // shows as "3,500".
  DatosG& otra = Abrir(false);
  EXPECT_EQ(otra.Text(1)->text(), "Torre Sur");
  EXPECT_EQ(otra.Double(1)->text(), "3,500");
  EXPECT_EQ(otra.Double(3)->text(), "0.075");
  EXPECT_FALSE(otra.Modificado());
}

// Typed as people type, in mixed case and over the stored names: every text reaches
// the file (the upper-case fields in upper case) and reads back on reopening.
TEST_F(DatosGPrueba, TextosTecleadosEnMayusculasYMinusculasLleganAlArchivo) {
  // miembro points at the DatosProyecto field that text field campo is stored in. Fields 2, 3 and
  // 5 are upper-cased, accented letters included (María becomes MARÍA); fields 1 and 4 keep what
  // was typed.
  struct Caso {
    int campo;
    const char* tecleado;
    const char* guardado;
    std::string DatosProyecto::*miembro;
  };
  const Caso casos[] = {
      {1, "Torre Álamo Sur", "Torre Álamo Sur", &DatosProyecto::Proyecto},
      {2, "Juan Perez", "JUAN PEREZ", &DatosProyecto::Propietario},
      {3, "Ing. María Pérez", "ING. MARÍA PÉREZ", &DatosProyecto::Calculista},
      {4, "Losa de azotea, eje B", "Losa de azotea, eje B", &DatosProyecto::Comentario},
      {5, "cliente b-7", "CLIENTE B-7", &DatosProyecto::Cliente},
  };
  const DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  d.activateWindow();
  for (const Caso& c : casos) {
    d.Text(c.campo)->setFocus();
    d.Text(c.campo)->selectAll();
    Escriba(d.Text(c.campo), QString::fromUtf8(c.tecleado));
  }
  QTest::mouseClick(d.TxButton2(), Qt::LeftButton);
  DatosProyecto esperado = d0;
  // Starts from the stored row and overwrites only the five text members through their member
  // pointers.
  for (const Caso& c : casos) esperado.*c.miembro = c.guardado;
  EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{esperado});

  QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
  EXPECT_TRUE(guion.Llamadas().empty()) << "saved: closing asks nothing";
  DatosG::Unica().Descargar();
  // Closing and reopening the database makes the next read come from the file rather than anything
  // kept in memory.
  sesion.Proyecto.BDProyecto.Cerrar();
  AbrirEnSesion("P.vig");
  DatosG& otra = Abrir(false);
  for (const Caso& c : casos)
    EXPECT_EQ(otra.Text(c.campo)->text(), QString::fromUtf8(c.guardado)) << c.campo;
}

// Fy is emptied, so the save is refused with one message under the dialog's title. The row is left
// as stored and the dialog stays modified.
TEST_F(DatosGPrueba, CampoSinNumeroDetieneLaSalvadaSinTocarLaFila) {
  const DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  Escribir(d.Text(1), "Otro");
  d.Double(2)->clear();
  guion.ResponderMensaje(RespuestaAceptar);
  // The handler is called directly so its result can be checked: false means nothing was written.
  EXPECT_FALSE(d.TxButton2_Click());
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_EQ(guion.Llamadas()[0].mensaje.titulo, "Datos Generales del Proyecto");
  EXPECT_TRUE(d.Modificado());
  EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{d0});
  guion.ResponderMensaje(RespuestaNo);
  d.close();
  EXPECT_TRUE(d.isHidden());
}

// Every number field keeps its range: a value beyond it stops the save with a
// message naming the field and its limits, and the row stays as it was.
TEST_F(DatosGPrueba, CadaCampoNumericoGuardaSuRango) {
  struct Caso {
    int campo;
    const char* escrito;
    bool aceptado;
  };
  // The D8 field (3) accepts 0 and 100 but refuses 150, so both bounds are inclusive. F'c (field
  // 1) refuses 99999999999.
  const Caso casos[] = {
      {3, "150", false}, {3, "100", true},  {3, "0", true},  {1, "99999999999", false},
      {2, "4200", true}, {7, "1.2", true},  {5, "2100000", true},
  };
  const DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.campo) + " " + c.escrito);
    DatosG& d = Abrir(false);
    const auto antes = FilasDatos(Ruta("P.vig"));
    // The field is enabled and its text set directly, so any field can be given any value whatever
    // the tick boxes say.
    d.Double(c.campo)->setEnabled(true);
    d.Double(c.campo)->setText(c.escrito);
    // An answer is queued only when a refusal message is expected. An accepted case must show no
    // message at all.
    if (!c.aceptado) guion.ResponderMensaje(RespuestaAceptar);
    const size_t llamadas = guion.Llamadas().size();
    EXPECT_EQ(d.TxButton2_Click(), c.aceptado);
    if (c.aceptado) {
      EXPECT_EQ(guion.Llamadas().size(), llamadas);
    } else {
      ASSERT_EQ(guion.Llamadas().size(), llamadas + 1);
      EXPECT_TRUE(guion.Llamadas().back().mensaje.texto.contains("debe estar entre 0"))
          << guion.Llamadas().back().mensaje.texto.toStdString();
      // Accepted cases rewrite the row, so antes is read again for each case rather than once.
      EXPECT_EQ(FilasDatos(Ruta("P.vig")), antes);
    }
    DatosG::Unica().Descargar();
  }
}

// What the analysis divides by (F'c, fy, the steel modulus) is refused at its field
// when 0, as an empty field is: a message naming the field, the focus on it, the
// row unchanged. A stored number no analysis can take is named as the dialog opens,
// its field empty to mend.
TEST_F(DatosGPrueba, CeroDondeElAnalisisDivideSeRechazaEnSuCampo) {
  struct Caso {
    int campo;
    const char* escrito;
    const char* mensaje;  // empty: saved
  };
  const Caso casos[] = {
      {1, "0", "\"Concreto (kgf/cm2)  F'c\" debe ser mayor que 0"},
      {2, "000", "\"Refuerzo (kgf/cm2)  Fy\" debe ser mayor que 0"},
      {5, "0", "\"Módulo Elasticidad (kgf/cm2)\" debe ser mayor que 0"},
      {1, "", "Introduzca un número en \"Concreto (kgf/cm2)  F'c\""},
      {1, "1", ""},
      {6, "0", ""},  // a steel weight of 0 is only no self weight
  };
  // FY is stored as infinity, so every case opens with an overflow message naming the Fy field and
  // with that field empty.
  DatosProyecto d0 = Guardados();
  d0.FY = std::numeric_limits<double>::infinity();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.campo) + " \"" + c.escrito + "\"");
    const size_t antesDeAbrir = guion.Llamadas().size();
    // This answer is for the overflow message shown while the dialog loads.
    guion.ResponderMensaje(RespuestaAceptar);
    DatosG& d = Abrir(false);
    EXPECT_EQ(d.Double(2)->text(), "") << "an infinite fy opens empty";
    ASSERT_EQ(guion.Llamadas().size(), antesDeAbrir + 1) << "and is named";
    EXPECT_TRUE(guion.Llamadas().back().mensaje.texto.startsWith("Desbordamiento: \"Refuerzo (kgf/cm2)  Fy\" vale inf"))
        << "named by its label: " << guion.Llamadas().back().mensaje.texto.toStdString();
    // Fy gets a valid value first, so only the field under test can cause a refusal.
    Escribir(d.Double(2), "4200");
    const auto antes = FilasDatos(Ruta("P.vig"));
    Escribir(d.Double(c.campo), c.escrito);
    // Typing an empty string sends no keys and leaves the selected old text in place, so the empty
    // case clears the field explicitly.
    if (!*c.escrito) d.Double(c.campo)->clear();
    const size_t llamadas = guion.Llamadas().size();
    if (*c.mensaje) guion.ResponderMensaje(RespuestaAceptar);
    EXPECT_EQ(d.TxButton2_Click(), !*c.mensaje);
    if (*c.mensaje) {
      ASSERT_EQ(guion.Llamadas().size(), llamadas + 1);
      EXPECT_TRUE(guion.Llamadas().back().mensaje.texto.startsWith(QString::fromUtf8(c.mensaje)))
          << guion.Llamadas().back().mensaje.texto.toStdString();
      // A refused field receives the focus, ready to be corrected.
      EXPECT_EQ(d.focusWidget(), d.Double(c.campo));
      EXPECT_EQ(FilasDatos(Ruta("P.vig")), antes);
    } else {
      EXPECT_EQ(guion.Llamadas().size(), llamadas);
      DatosProyecto leidos;
      LeerDatosProyecto(sesion.Proyecto.BDProyecto, leidos);
      EXPECT_EQ(leidos.FY, 4200);
      // Back to the impossible row for the next case.
      EscribirDatosProyecto(sesion.Proyecto.BDProyecto, d0);
    }
    DatosG::Unica().Descargar();
  }
}

// A stored text longer than its field (a file written elsewhere) is shown and saved
// whole unless the user edits it; an edited one is cut to the field.
TEST_F(DatosGPrueba, TextoGuardadoMasLargoQueSuCampoSeConservaSiNoSeEdita) {
  // The comment (112 characters) and the owner (80 characters) are stored longer than their fields
  // allow.
  DatosProyecto d0 = Guardados();
  d0.Comentario = std::string(112, 'c');
  d0.Propietario = std::string(80, 'P');
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  EXPECT_EQ(d.Text(4)->text().size(), 112);
  Escribir(d.Double(1), "300");
  // "NUEVO " plus 80 Q's is 86 characters. Because the field was edited, it is stored cut to 70,
  // while the untouched comment keeps all 112.
  Escribir(d.Text(2), "NUEVO " + QString(80, 'Q'));
  ASSERT_TRUE(d.TxButton2_Click());
  const auto filas = FilasDatos(Ruta("P.vig"));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(filas[0].Comentario, std::string(112, 'c'));
  EXPECT_EQ(filas[0].Propietario.size(), 70u);
  EXPECT_EQ(filas[0].FC, 300);
}

TEST_F(DatosGPrueba, FallaAlEscribirDejaLaFilaAnterior) {
  const DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  // The delete goes through, the insert fails: the whole save must be undone.
  sesion.Proyecto.BDProyecto.Ejecutar(
      "CREATE TRIGGER sin_filas BEFORE INSERT ON GeneralProyecto BEGIN SELECT RAISE(ABORT, 'no'); END");
  Escribir(d.Text(1), "Otro");
  guion.ResponderMensaje(RespuestaAceptar);
  // The save fails inside the database and is reported as an error message. Afterwards the old row
  // is still there in full and the dialog stays modified.
  EXPECT_FALSE(d.TxButton2_Click());
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_TRUE(guion.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_EQ(FilasDatos(Ruta("P.vig")), std::vector<DatosProyecto>{d0});
  EXPECT_TRUE(d.Modificado());
  guion.ResponderMensaje(RespuestaNo);
  d.close();
  EXPECT_TRUE(d.isHidden());
}

// With unsaved changes, Cancel keeps the dialog open with the edit intact, No closes without
// saving, and Yes saves then closes. The answer given is also recorded in sesion.RespuestaMensaje.
TEST_F(DatosGPrueba, PreguntaAlCerrarConCambios) {
  struct Caso {
    int16_t respuesta;
    bool abierto;
    const char* guardado;
  };
  const Caso casos[] = {{RespuestaCancelar, true, "Edificio Norte"},
                        {RespuestaNo, false, "Edificio Norte"},
                        {RespuestaSi, false, "Cambiado"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    const DatosProyecto d0 = Guardados();
    NuevoArchivo("P.vig", &d0);
    AbrirEnSesion("P.vig");
    DatosG& d = Abrir(false);
    Escribir(d.Text(1), "Cambiado");
    guion.ResponderMensaje(c.respuesta);
    QTest::mouseClick(d.TxButton1(), Qt::LeftButton);
    const LlamadaDialogo& pregunta = guion.Llamadas().back();
    EXPECT_EQ(pregunta.mensaje.texto, "Desea Salvar las Modificaciones?      ");
    EXPECT_EQ(pregunta.mensaje.titulo, "Datos Generales del Proyecto");
    EXPECT_EQ(pregunta.mensaje.botones, BotonesMensaje::SiNoCancelar);
    EXPECT_EQ(pregunta.mensaje.icono, IconoMensaje::Pregunta);
    EXPECT_EQ(sesion.RespuestaMensaje, c.respuesta);
    EXPECT_EQ(d.isVisible(), c.abierto);
    // The dialog left open still has to be closed, so No is queued to discard the edit.
    if (c.abierto) {
      EXPECT_EQ(d.Text(1)->text(), "Cambiado");
      EXPECT_TRUE(d.Modificado());
      guion.ResponderMensaje(RespuestaNo);
      d.close();
    }
    EXPECT_EQ(FilasDatos(Ruta("P.vig"))[0].Proyecto, c.guardado);
    DatosG::Unica().Descargar();
    sesion.Proyecto.BDProyecto.Cerrar();
  }
}

// The picker opens at the field's date only from 2021-01-01 to 2035-12-31, the bounds included;
// otherwise it opens at today. Cancelling leaves the field as it was.
TEST_F(DatosGPrueba, BotonFechaAbreElCalendarioDentroDelRango) {
  struct Caso {
    QDate campo, abre;
  };
  const Caso casos[] = {
      {QDate(2020, 12, 31), kHoy},
      {QDate(2021, 1, 1), QDate(2021, 1, 1)},
      {QDate(2035, 12, 31), QDate(2035, 12, 31)},  // 31 December of today's year + 10
      {QDate(2036, 1, 1), kHoy},
  };
  NuevoArchivo("P.vig");
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo.toString(Qt::ISODate).toStdString());
    d.DateTime1()->setDate(c.campo);
    QDate abierta;
    // The handler is registered before the click that opens the picker, and it runs against the
    // modal once that is up. Here it records the picker's date and cancels with Command1.
    AlAbrirseModal("Calendario", [&](QWidget* modal) {
      auto* cal = qobject_cast<Calendario*>(modal);
      ASSERT_NE(cal, nullptr);
      abierta = cal->CSCalendar1()->Fecha();
      QTest::mouseClick(cal->Command1(), Qt::LeftButton);
    });
    QTest::mouseClick(d.Fecha(), Qt::LeftButton);
    EXPECT_EQ(abierta, c.abre);
    EXPECT_EQ(d.DateTime1()->date(), c.campo) << "cancel keeps the field";
  }
  guion.ResponderMensaje(RespuestaNo);
  d.close();
  EXPECT_TRUE(d.isHidden());
}

// Accepting the unchanged date still marks the dialog modified. A day then picked and accepted
// reaches the file when the close question is answered Yes.
TEST_F(DatosGPrueba, FechaAceptadaMarcaModificadoAunqueSeaLaMisma) {
  const DatosProyecto d0 = Guardados();  // 28/02/2023
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  DatosG& d = Abrir(false);
  AlAbrirseModal("Calendario", [](QWidget* modal) {
    QTest::mouseClick(qobject_cast<Calendario*>(modal)->Command2(), Qt::LeftButton);
  });
  QTest::mouseClick(d.Fecha(), Qt::LeftButton);
  EXPECT_EQ(d.DateTime1()->date(), QDate(2023, 2, 28));
  EXPECT_TRUE(d.Modificado());
  EXPECT_FALSE(sesion.DialogoAceptado) << "the opener clears it after use";

  AlAbrirseModal("Calendario", [](QWidget* modal) {
    auto* cal = qobject_cast<Calendario*>(modal);
    QTest::mouseClick(cal->CSCalendar1()->Dias(), Qt::LeftButton, {},
                      cal->CSCalendar1()->RectDia(3).center());
    QTest::mouseClick(cal->Command2(), Qt::LeftButton);
  });
  QTest::mouseClick(d.Fecha(), Qt::LeftButton);
  EXPECT_EQ(d.DateTime1()->date(), QDate(2023, 2, 3));
  guion.ResponderMensaje(RespuestaSi);
  d.close();
  EXPECT_EQ(FilasDatos(Ruta("P.vig"))[0].Fecha, std::chrono::year(2023) / 2 / 3);
}

// The named file cannot be opened, so MostrarDatosG shows one error message, makes no dialog and
// creates no file.
TEST_F(DatosGPrueba, ProyectoQueNoSeAbreNoMuestraElDialogo) {
  sesion.NombreProyecto = "Falta.vig";  // BDProyecto closed: nothing to show
  guion.ResponderMensaje(RespuestaAceptar);
  MostrarDatosG(sesion, nullptr, kHoy);
  EXPECT_FALSE(DatosG::Unica().Existe());
  ASSERT_EQ(guion.Llamadas().size(), 1u);
  EXPECT_TRUE(guion.Llamadas()[0].mensaje.titulo.startsWith("Error Número: "));
  EXPECT_FALSE(QFile::exists(Ruta("Falta.vig")));
}

// Deleted while it is up with the focus in each kind of control it has: what the
// control reports as the focus leaves it reaches no window that is going.
TEST_F(DatosGPrueba, DeletedWithTheFocusInsideItHearsNothingMore) {
  DatosProyecto d0 = Guardados();
  NuevoArchivo("P.vig", &d0);
  AbrirEnSesion("P.vig");
  // The returned list must include "QorText", so the text fields are among the controls that held
  // the focus when the dialog was deleted.
  EXPECT_TRUE(DestruyaConElFocoEnCadaControl([this] { return &Abrir(false); }).contains("QorText"));
}

}  // namespace

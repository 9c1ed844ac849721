#pragma once
// What the editor's tests share: a copy of the example project, the project window
// on it, the editor opened on a row of its list as the edit command opens it, and
// the beams as the project file holds them.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>

#include "BaseDatos.h"
#include "ComandosEditor.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "DialogosCarga.h"
#include "EjemploEnVentana.h"
#include "Grid.h"
#include "ListaDivuz.h"
#include "VigaDatos.h"

// Runs `accion` on the modal window of that class once it is up (call it before the
// code that opens the window). A window that does not come up fails the test, and
// whatever modal window is up then is closed so that the test ends.
template <class Dialogo>
void AlAbrirse(std::function<void(Dialogo*)> accion, int intentos = 300) {
  QTimer::singleShot(10, [accion, intentos] {
    if (auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) return accion(d);
    if (intentos > 0) return AlAbrirse<Dialogo>(accion, intentos - 1);
    ADD_FAILURE() << Dialogo::staticMetaObject.className() << " did not come up";
    if (QWidget* otro = QApplication::activeModalWidget()) otro->close();
  });
}

// Accepts a multi-row load dialog with one load: 900 at 1.5 m.
inline void AcepteCargaMultiple(DialogoCarga* d) {
  auto* m = qobject_cast<DialogoCargaMultiple*>(d);
  ASSERT_NE(m, nullptr);
  m->Long1()->setFocus();
  m->Long1()->selectAll();
  QTest::keyClicks(m->Long1(), "1");
  QTest::keyClick(m->Long1(), Qt::Key_Return);
  m->Spread1()->FijarTexto(1, 1, "900");
  m->Spread1()->FijarTexto(2, 1, "1.5");
  QTest::mouseClick(d->TxButton1(), Qt::LeftButton);
}

class EditorPrueba : public EjemploEnVentana {
 protected:
  // The editor's grids and count fields by their control names.
  using GridEditor = VigaDatos::GridEditor;
  using CampoConteo = VigaDatos::CampoConteo;
  using enum VigaDatos::GridEditor;
  using enum VigaDatos::CampoConteo;

  void SetUp() override {
    EjemploEnVentana::SetUp();
    RegistrarEditorViga(sesion.Comandos);
  }

  void TearDown() override {
    VigaDatos::Unica().Descargar();
    EjemploEnVentana::TearDown();
  }

  // The editor on list row `fila`, read as the edit command reads it, shown
  // without blocking so that the test drives it.
  VigaDatos& Editor(int fila) {
    DivuzProyecto& w = Proyecto();
    SeleccioneFila(sesion, w, fila);
    sesion.Proyecto.VigaNueva = false;
    VigaDatos& e = VigaDatos::Unica().Instancia(sesion, w, &w);
    EXPECT_TRUE(e.Form_Load());
    e.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&e));
    QApplication::processEvents();
    return e;
  }

  // Adds a beam to the project file before the project window opens it.
  void Guardar(const ModeloViga& m) {
    ProyectoAbierto p;
    p.BDProyecto = AbrirProyecto(Ruta(kEjemplo).toStdString());
    AbrirRegistrosProyecto(p);
    p.VigaNueva = true;
    SalvarViga(p, m);
  }

  // Makes every later write into `tabla` fail, as a full disk would.
  void FalleEscritura(const char* tabla) {
    BaseDatos bd = AbrirProyecto(Ruta(kEjemplo).toStdString());
    bd.Ejecutar(std::string("CREATE TRIGGER falla BEFORE INSERT ON ") + tabla +
                    " BEGIN SELECT RAISE(ABORT, 'disco lleno'); END",
                {});
  }
};

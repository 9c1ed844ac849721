#pragma once
// What the catalog window tests share: a session on a temporary catalogs folder
// with scripted dialogs, catalogs made from the built templates, the editor opened
// modally and driven while it is up, and the stored rows read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "BaseDatos.h"
#include "CatalogoPrueba.h"
#include "DialogosGuion.h"
#include "FormasCatalogo.h"
#include "Grid.h"
#include "Sesion.h"
#include "TablaPerfiles.h"
#include "VentanasPrueba.h"

class EditorCatalogo : public ::testing::Test {
 protected:
  void SetUp() override {
    AplicacionVentanas();
    s.Dialogos = &guion;
    s.SeparadorDecimal = u'.';
    s.SeparadorMiles = u',';
    s.CarpetaPerfiles = dir.path();
    s.CarpetaPrograma = TRAVENOR_CARPETA_PROGRAMA;
  }
  void TearDown() override {
    EXPECT_TRUE(guion.Errores().isEmpty()) << guion.Errores().join("; ").toStdString();
  }

  // A catalog of shape `tipo` made from its template with sections numbered as
  // given, designation "S<numero>" and every property numero + column / 10.
  QString Catalogo(TipoSeccion tipo, const QString& nombre, std::vector<int> numeros,
                   bool general = true) {
    const FormaCatalogo& f = Forma(tipo);
    const QString ruta = CopieImagen(dir, f.plantilla, nombre);
    BaseDatos bd(ruta.toStdString());
    if (general)
      bd.Ejecutar("INSERT INTO GeneralPerfil VALUES ('CATALOGO DE PRUEBA', 2530)");
    for (int n : numeros) {
      std::string campos = "Numero, Designacion", valores = "?1, ?2";
      for (int c = 1; c <= f.Columnas(); ++c)
        if (f.EsPropiedad(c)) {
          campos += std::string(", ") + f.Columna(c).campo;
          valores += ", " + std::to_string(n + c / 10.0);
        }
      bd.Ejecutar("INSERT INTO DatosPerfil (" + campos + ") VALUES (" + valores + ")",
                  {int64_t(n), "S" + std::to_string(n)});
    }
    return ruta;
  }

  // Opens the editor of `tipo` on `ruta` as the manager does and runs `accion` while
  // it is up; a window the action left open is closed without a question.
  bool Editar(TipoSeccion tipo, const QString& ruta, bool nueva,
              const std::function<void(TablaPerfiles&)>& accion) {
    s.RutaTablaPerfiles = ruta;
    s.NombreTablaPerfiles = QFileInfo(ruta).fileName();
    s.TablaPerfilesNueva = nueva;
    AlAbrirseModal(Forma(tipo).ventana, [&](QWidget* w) {
      auto& t = *static_cast<TablaPerfiles*>(w);
      accion(t);
      if (TablaPerfiles::Unica().Existe() && t.isVisible()) t.done(QDialog::Rejected);
    });
    const bool abierto = AbrirEditorCatalogo(s, tipo, nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return abierto;
  }

  // Every stored section, in Numero order: number, designation, then the fields.
  std::vector<std::vector<std::string>> Filas(const QString& ruta, TipoSeccion tipo) {
    const FormaCatalogo& f = Forma(tipo);
    std::string campos = "Numero, Designacion";
    for (int c = 1; c <= f.Columnas(); ++c)
      if (f.EsPropiedad(c)) campos += std::string(", ") + f.Columna(c).campo;
    BaseDatos bd(ruta.toStdString());
    Sentencia st(bd, "SELECT " + campos + " FROM DatosPerfil ORDER BY Numero");
    std::vector<std::vector<std::string>> filas;
    while (st.Paso()) {
      std::vector<std::string> fila;
      for (int i = 0; i < st.Columnas(); ++i)
        fila.push_back(st.Nula(i) ? "NULL" : ValorTexto(st.Columna(i), ""));
      filas.push_back(fila);
    }
    return filas;
  }
  std::vector<std::string> General(const QString& ruta) {
    BaseDatos bd(ruta.toStdString());
    Sentencia st(bd, "SELECT DescripcionTabla, ResistenciaFY FROM GeneralPerfil");
    std::vector<std::string> filas;
    while (st.Paso()) filas.push_back(st.Texto(0) + "|" + std::to_string(st.Largo(1)));
    return filas;
  }
  std::vector<LlamadaDialogo> Mensajes() {
    std::vector<LlamadaDialogo> l;
    for (const LlamadaDialogo& c : guion.Llamadas())
      if (c.tipo == TipoDialogo::Mensaje) l.push_back(c);
    return l;
  }

  QTemporaryDir dir;
  DialogosGuion guion;
  Sesion s;
};

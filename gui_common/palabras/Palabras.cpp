/*
 * Turns refused loads and refused project data into the words the windows show. A table maps
 * project-data columns to their dialog labels, and a frame caption tells apart the two shape
 * factors that share one label. TextoEnPantalla looks for the detail an ErrorQor carries, a load
 * outside its span or a refused project value, and builds its sentence from those labels and the
 * load buttons' names; any other error keeps its own description.
 */
#include "Palabras.h"

#include "ErrorQor.h"
#include "ProyectoViga.h"

namespace {

// A project-data column and its dialog label; the column is matched by its exact text.
struct EtiquetaDato {
  std::string_view columna;
  const char* etiqueta;
};

// The fields of the project data dialog that hold a number or a yes/no.
const EtiquetaDato kEtiquetas[] = {
    {"PPV", "Anexar Automáticamente el Peso Propio de las Divuz"},
    {"DEFCOR", "Tomar la Deformación por Cortante"},
    {"OpcionEstribos", "Diseñar los Estribos como Nodo Sísmico"},
    {"FC", "Concreto (kgf/cm2)  F'c ="},
    {"FY", "Refuerzo (kgf/cm2)  Fy ="},
    {"D8", "Recubrimiento (m) D' ="},
    {"PesoConcreto", "Peso del Concreto (kgf/m3) ="},
    {"ModuloAcero", "Módulo Elasticidad (kgf/cm2) ="},
    {"PesoAcero", "Peso del Acero (kgf/m3) ="},
    {"CFormaConcreto", "Coeficiente de Forma ="},
    {"CFormaAcero", "Coeficiente de Forma ="},
};

// The frame that tells the two shape factors apart.
const char* MarcoDe(std::string_view columna) {
  // CFormaConcreto and CFormaAcero both carry the label "Coeficiente de Forma =", so the frame
  // caption is what tells the reader which one is meant; every other column gets nullptr and no
  // frame.
  if (columna == "CFormaConcreto") return "Estructura de Concreto Armado";
  if (columna == "CFormaAcero") return "Estructura Metálica";
  return nullptr;
}

QString Numero(double v) { return QString::fromStdString(TextoNumero(v)); }

QString TextoDatoRechazado(const DatoRechazado& d) {
  QString campo = "\"" + EtiquetaCitada(d.campo) + "\"";
  if (const char* marco = MarcoDe(d.campo)) campo += QStringLiteral(" de \"%1\"").arg(QString::fromUtf8(marco));
  const QString vale = campo + " vale " + Numero(d.valor);
  // An empty `debe` marks a value that is not a finite number, reported as an overflow; otherwise
  // the rule text from `debe` ends the sentence.
  if (d.debe.empty()) return "Desbordamiento: " + vale + ", que no es un número finito.";
  return "Los datos del proyecto no son válidos: " + vale + " y debe " + QString::fromStdString(d.debe) + ".";
}

}  // namespace

// Kinds run from 1 to 8, so kind 1 reads BotonesCarga[0]; trimmed drops the blanks the tooltip
// texts are padded with.
QString NombreBotonCarga(TipoCarga tipo) { return QString::fromUtf8(BotonesCarga[tipo - 1]).trimmed(); }

QString LimitesDelTramo(double largo, int tramo) {
  // A negative length means the span runs backwards, so no place can lie on it and the reason from
  // TramoHaciaAtras takes the range's place; both forms end in the same four blanks.
  if (largo < 0) return "no tiene lugar, porque " + QString::fromStdString(TramoHaciaAtras(tramo, largo)) + "    ";
  return QStringLiteral("debe estar entre 0 y %1 m, la longitud del tramo %2    ").arg(Numero(largo)).arg(tramo);
}

// Columns count from 1, so column 1 reads columnas[0]; only the first header row names it, trimmed
// of its padding.
QString CeldaDeCarga(const FormaCargaMultiple& forma, int columna, int fila, const char* que) {
  return QStringLiteral("%1 de la Fila %2, Columna \"%3\"")
      .arg(QString::fromUtf8(que))
      .arg(fila)
      .arg(QString::fromUtf8(forma.columnas[columna - 1].encabezado1).trimmed());
}

QString TextoCargaFuera(const CargaFuera& f) {
  // Column 0 marks the ramp of a trapezoid, named by its field alone; any other column names a
  // cell of the kind's multi-row dialog, with the load number as its row.
  const QString donde = f.columna == 0 ? QString(CampoRampa)
                                       : CeldaDeCarga(FormaMultiple(f.tipo), f.columna, f.carga, "La Posición");
  return QStringLiteral("%1, tramo %2: %3 vale %4 y ")
             .arg(NombreBotonCarga(f.tipo))
             .arg(f.tramo)
             .arg(donde, Numero(f.valor)) +
         LimitesDelTramo(f.largo, f.tramo);
}

QString EtiquetaDatoProyecto(std::string_view columna) {
  for (const EtiquetaDato& e : kEtiquetas)
    if (e.columna == columna) return QString::fromUtf8(e.etiqueta);
  // A column missing from the table keeps its own name, copied by its size, so the view needs no
  // terminating null.
  return QString::fromUtf8(columna.data(), qsizetype(columna.size()));
}

// E.g. "Concreto (kgf/cm2)  F'c =" becomes "Concreto (kgf/cm2)  F'c": remove drops every "=", and
// trimmed drops the blank left before it.
QString EtiquetaCitada(std::string_view columna) { return EtiquetaDatoProyecto(columna).remove('=').trimmed(); }

QString TextoEnPantalla(const ErrorQor& error) {
  if (const CargaFuera* f = error.DetalleDe<CargaFuera>())
    return "La viga \"" + QString::fromStdString(f->viga) + "\" no es válida: " + TextoCargaFuera(*f).trimmed() + ".";
  if (const DatoRechazado* d = error.DetalleDe<DatoRechazado>()) return TextoDatoRechazado(*d);
  return QString::fromStdString(error.Descripcion());
}

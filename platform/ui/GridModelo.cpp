/*
 * Holds the grid's cells as rows of Celda, each with its text, an optional exact number and its
 * own attributes. It also keeps per-column attributes, header rows with joined cells, and row
 * labels. Cells start at 1; row 0 is the first header row and column 0 the row labels, and Qt
 * indices are shifted by one on the way in. A cell's format and colours come from the cell, else
 * its column, else the plain text format. With conservarValores_ on, number cells keep the typed
 * or set value beside the rounded text, and editing shows that value.
 */
#include "GridModelo.h"

#include <algorithm>

ModeloGrid::ModeloGrid(QObject* padre) : QAbstractTableModel(padre) {
  // Column attributes and each header row are indexed by column from 0, so they hold columnas_ + 1
  // entries; header column 0 is the corner's text.
  porColumna_.resize(1);
  encabezados_.resize(1, std::vector<QString>(1));
}

int ModeloGrid::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : Filas(); }

int ModeloGrid::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : columnas_;
}

QVariant ModeloGrid::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int c = indice.column() + 1, f = indice.row() + 1;
  switch (rol) {
    case Qt::DisplayRole: return Texto(c, f);
    case Qt::EditRole: return TextoEdicion(c, f);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Formato(c, f).alineacion);
    case Qt::BackgroundRole: {
      const QColor color = ColorFondo(c, f);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
      const QColor color = ColorTexto(c, f);
      return color.isValid() ? QVariant(color) : QVariant();
    }
    default: return {};
  }
}

bool ModeloGrid::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (!indice.isValid() || rol != Qt::EditRole) return false;
  const int c = indice.column() + 1, f = indice.row() + 1;
  if (!Editable(c, f)) return false;
  // An unchanged editing text counts as done, so the kept value, which may have more than the six
  // decimals the editor shows, is not replaced by the shorter one typed back.
  if (conservarValores_ && valor.toString() == TextoEdicion(c, f)) return true;
  const FormatoCelda& formato = Formato(c, f);
  const std::optional<QString> texto = TextoEntrada(valor.toString(), formato);
  if (!texto) return false;
  Celda& celda = celdas_[f - 1][c - 1];
  // The value typed, before the cell's decimals cut it; none for an emptied cell.
  const std::optional<double> exacto = conservarValores_ && EsNumerica(formato) && !texto->isEmpty()
                                           ? LeerNumeroCelda(valor.toString(), formato)
                                           : std::nullopt;
  // An entry that leaves both the text and the kept value as they were emits nothing, yet still
  // counts as accepted.
  if (*texto == celda.texto && exacto == celda.valor) return true;
  celda.texto = *texto;
  celda.valor = exacto;
  CeldaCambiada(c, f);
  // Only edits through setData emit EditadaPorUsuario; FijarTexto and FijarNumero do not.
  emit EditadaPorUsuario(c, f);
  return true;
}

Qt::ItemFlags ModeloGrid::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags banderas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int c = indice.column() + 1, f = indice.row() + 1;
  const TipoCelda tipo = Formato(c, f).tipo;
  // Tick boxes, buttons and static cells never get the editable flag, so the view opens no line
  // edit for them.
  const bool conEditor = tipo == TipoCelda::Texto || tipo == TipoCelda::Entero ||
                         tipo == TipoCelda::Numero;
  if (conEditor && Editable(c, f)) banderas |= Qt::ItemIsEditable;
  return banderas;
}

QVariant ModeloGrid::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (rol != Qt::DisplayRole) return {};
  // The row header shows labels and the column header only the first header row; the other header
  // rows are read through TextoEncabezado.
  if (orientacion == Qt::Vertical) return EtiquetaFila(seccion + 1);
  return TextoEncabezado(seccion + 1, 1);
}

void ModeloGrid::FijarFilas(int filas) {
  filas = std::max(filas, 0);
  if (filas == Filas()) return;
  if (filas > Filas()) {
    beginInsertRows({}, Filas(), filas - 1);
    // New rows start with columnas_ default cells.
    celdas_.resize(filas, std::vector<Celda>(columnas_));
    endInsertRows();
  } else {
    beginRemoveRows({}, filas, Filas() - 1);
    celdas_.resize(filas);
    endRemoveRows();
  }
  // Labels are indexed by row number and slot 0 is never set, so at most filas + 1 are kept;
  // labels of removed rows are dropped and do not return if those rows come back.
  etiquetas_.resize(std::min<size_t>(etiquetas_.size(), filas + 1));
}

void ModeloGrid::EliminarFila(int fila) {
  if (fila < 1 || fila > Filas()) return;
  beginRemoveRows({}, fila - 1, fila - 1);
  celdas_.erase(celdas_.begin() + (fila - 1));
  // The labels after the removed row move up with their rows.
  if (fila < static_cast<int>(etiquetas_.size())) etiquetas_.erase(etiquetas_.begin() + fila);
  endRemoveRows();
}

void ModeloGrid::FijarColumnas(int columnas) {
  columnas = std::max(columnas, 0);
  if (columnas == columnas_) return;
  const bool crece = columnas > columnas_;
  if (crece) beginInsertColumns({}, columnas_, columnas - 1);
  else beginRemoveColumns({}, columnas, columnas_ - 1);
  columnas_ = columnas;
  // Cells, column attributes and header rows are resized, and joins cut to the remaining columns,
  // before the end call, so views see sizes that agree.
  for (auto& fila : celdas_) fila.resize(columnas);
  porColumna_.resize(columnas + 1);
  for (auto& fila : encabezados_) fila.resize(columnas + 1);
  RecorteUniones();
  if (crece) endInsertColumns();
  else endRemoveColumns();
}

bool ModeloGrid::Valida(int columna, int fila) const {
  return columna >= 1 && columna <= columnas_ && fila >= 1 && fila <= Filas();
}

QString ModeloGrid::Texto(int columna, int fila) const {
  // Row 0 maps to header row 1 and column 0 to the row labels, so the same call reads headers and
  // labels.
  if (fila == 0) return TextoEncabezado(columna, 1);
  if (columna == 0) return EtiquetaFila(fila);
  return Valida(columna, fila) ? celdas_[fila - 1][columna - 1].texto : QString();
}

void ModeloGrid::FijarTexto(int columna, int fila, const QString& texto) {
  if (fila == 0) return FijarTextoEncabezado(columna, 1, texto);
  if (columna == 0) return FijarEtiquetaFila(fila, texto);
  if (!Valida(columna, fila)) return;
  Celda& celda = celdas_[fila - 1][columna - 1];
  const FormatoCelda& formato = Formato(columna, fila);
  // A number from code is shown in the cell's format but kept even outside its limits.
  const std::optional<double> valor =
      EsNumerica(formato) ? LeerNumeroCelda(texto, formato) : std::nullopt;
  // For example, with 2 decimals, code setting "3.14159" shows "3.14"; a text that does not parse
  // as a number is kept as given.
  celda.texto = valor ? TextoNumeroCelda(*valor, formato) : texto;
  // Without conservarValores_, only the text is kept, so Numero reads back the rounded number.
  celda.valor = conservarValores_ ? valor : std::nullopt;
  CeldaCambiada(columna, fila);
}

std::optional<double> ModeloGrid::Numero(int columna, int fila) const {
  if (Valida(columna, fila) && celdas_[fila - 1][columna - 1].valor)
    return celdas_[fila - 1][columna - 1].valor;
  // With no kept value, the number is parsed from the shown text; an empty or non-number text
  // gives nothing.
  return LeerNumeroCelda(Texto(columna, fila), Formato(columna, fila));
}

void ModeloGrid::FijarNumero(int columna, int fila, double valor) {
  FijarTexto(columna, fila, TextoNumeroCelda(valor, Formato(columna, fila)));
  // The value is stored after FijarTexto, which would otherwise keep only the number parsed from
  // the rounded text.
  if (conservarValores_ && Valida(columna, fila) && EsNumerica(Formato(columna, fila)))
    celdas_[fila - 1][columna - 1].valor = valor;
}

QString ModeloGrid::TextoEdicion(int columna, int fila) const {
  if (!Valida(columna, fila) || !celdas_[fila - 1][columna - 1].valor) return Texto(columna, fila);
  // Editing shows the kept value with up to six decimals, no grouping and no trailing zeros: 2.5
  // in a 2-decimal cell edits as "2.5", and 3.1234567 as "3.123457".
  FormatoCelda seis = Formato(columna, fila);
  seis.decimales = 6;
  seis.agruparMiles = false;
  QString texto = TextoNumeroCelda(*celdas_[fila - 1][columna - 1].valor, seis);
  // Zeros are cut only after a separator, so "100" keeps its zeros.
  if (texto.contains(seis.separadorDecimal)) {
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(seis.separadorDecimal)) texto.chop(1);
  }
  return texto;
}

FormatoCelda ModeloGrid::FormatoEntrada(int columna, int fila) const {
  FormatoCelda formato = Formato(columna, fila);
  // When values are kept, the editor accepts six decimals, matching TextoEdicion, so reopening an
  // edit is not refused by the validator.
  if (conservarValores_ && formato.tipo == TipoCelda::Numero)
    formato.decimales = std::max(formato.decimales, 6);
  return formato;
}

bool ModeloGrid::EsNumerica(const FormatoCelda& formato) {
  return formato.tipo == TipoCelda::Numero || formato.tipo == TipoCelda::Entero;
}

void ModeloGrid::CeldaCambiada(int columna, int fila) {
  const QModelIndex i = index(fila - 1, columna - 1);
  emit dataChanged(i, i);
}

void ModeloGrid::FijarFilasEncabezado(int filas) {
  filas = std::max(filas, 1);
  // There is always at least one header row; new rows get columnas_ + 1 empty texts.
  encabezados_.resize(filas, std::vector<QString>(columnas_ + 1));
  RecorteUniones();
  emit headerDataChanged(Qt::Horizontal, 0, std::max(columnas_ - 1, 0));
}

QString ModeloGrid::TextoEncabezado(int columna, int filaEncabezado) const {
  if (filaEncabezado < 1 || filaEncabezado > FilasEncabezado() || columna < 0 ||
      columna > columnas_)
    return {};
  return encabezados_[filaEncabezado - 1][columna];
}

void ModeloGrid::FijarTextoEncabezado(int columna, int filaEncabezado, const QString& texto) {
  if (filaEncabezado < 1 || filaEncabezado > FilasEncabezado() || columna < 0 ||
      columna > columnas_)
    return;
  encabezados_[filaEncabezado - 1][columna] = texto;
  emit headerDataChanged(Qt::Horizontal, 0, std::max(columnas_ - 1, 0));
}

void ModeloGrid::UnirEncabezado(const RangoGrid& rango) {
  // A new join replaces any join it overlaps.
  std::erase_if(uniones_, [&](const RangoGrid& r) {
    return r.columna < rango.columna + rango.columnas && rango.columna < r.columna + r.columnas &&
           r.fila < rango.fila + rango.filas && rango.fila < r.fila + r.filas;
  });
  // A one-cell range removes the joins it overlaps and adds none, so it undoes a join.
  if (rango.columnas > 1 || rango.filas > 1) uniones_.push_back(rango);
  emit headerDataChanged(Qt::Horizontal, 0, std::max(columnas_ - 1, 0));
}

// A joined header cell keeps the columns and header rows that are left; one left a
// single cell is no longer a join.
void ModeloGrid::RecorteUniones() {
  for (RangoGrid& r : uniones_) {
    // For example, a join from column 4 spanning 3 columns, cut to 5 columns, keeps 2; one
    // starting past the last column gets 0 or less and is dropped.
    r.columnas = std::min(r.columnas, columnas_ - r.columna + 1);
    r.filas = std::min(r.filas, FilasEncabezado() - r.fila + 1);
  }
  std::erase_if(uniones_, [](const RangoGrid& r) {
    return r.columnas < 1 || r.filas < 1 || (r.columnas == 1 && r.filas == 1);
  });
}

RangoGrid ModeloGrid::RangoEncabezado(int columna, int filaEncabezado) const {
  for (const RangoGrid& r : uniones_)
    if (r.Contiene(columna, filaEncabezado)) return r;
  return RangoGrid{columna, filaEncabezado, 1, 1};
}

QString ModeloGrid::EtiquetaFila(int fila) const {
  // A null label means none was set, so the row number is shown.
  if (fila >= 0 && fila < static_cast<int>(etiquetas_.size()) && !etiquetas_[fila].isNull())
    return etiquetas_[fila];
  return QString::number(fila);
}

void ModeloGrid::FijarEtiquetaFila(int fila, const QString& texto) {
  if (fila < 1 || fila > Filas()) return;
  if (fila >= static_cast<int>(etiquetas_.size())) etiquetas_.resize(fila + 1);
  // A null text is stored as an empty non-null string, so it blanks the label instead of bringing
  // back the number.
  etiquetas_[fila] = texto.isNull() ? QStringLiteral("") : texto;
  emit headerDataChanged(Qt::Vertical, fila - 1, fila - 1);
}

ModeloGrid::Atributos& ModeloGrid::AtributosDe(int columna, int fila) {
  // A negative row selects the column's attributes; callers check the column and row first, since
  // no bounds are checked here.
  return fila < 0 ? porColumna_[columna] : celdas_[fila - 1][columna - 1].atributos;
}

const ModeloGrid::Atributos* ModeloGrid::AtributosCelda(int columna, int fila) const {
  return Valida(columna, fila) ? &celdas_[fila - 1][columna - 1].atributos : nullptr;
}

const FormatoCelda& ModeloGrid::Formato(int columna, int fila) const {
  if (const Atributos* a = AtributosCelda(columna, fila); a && a->formato) return *a->formato;
  if (columna >= 1 && columna <= columnas_ && porColumna_[columna].formato)
    return *porColumna_[columna].formato;
  return texto_;
}

void ModeloGrid::FijarFormato(int columna, int fila, const FormatoCelda& formato) {
  // A negative row sets the column's format; row 0 and header rows are refused because Valida
  // fails for them.
  if (columna < 1 || columna > columnas_ || (fila >= 0 && !Valida(columna, fila))) return;
  AtributosDe(columna, fila).formato = formato;
  if (fila >= 0) return ReformatearNumero(columna, fila);
  // A column format clears each cell's own format in that column so the column's applies, then
  // redraws each cell's number in it.
  for (int f = 1; f <= Filas(); ++f) {
    celdas_[f - 1][columna - 1].atributos.formato.reset();
    ReformatearNumero(columna, f);
  }
}

// Numbers already in a cell take its new format.
void ModeloGrid::ReformatearNumero(int columna, int fila) {
  const std::optional<double> valor = celdas_[fila - 1][columna - 1].valor;
  // Setting the text again parses it with the new format, so a text that reads as a number is
  // shown in that format.
  if (valor) FijarNumero(columna, fila, *valor);
  else FijarTexto(columna, fila, Texto(columna, fila));
}

QColor ModeloGrid::Color(int columna, int fila, QColor Atributos::*miembro) const {
  if (const Atributos* a = AtributosCelda(columna, fila); a && (a->*miembro).isValid())
    return a->*miembro;
  // The column's colour is used only when the cell has none; an invalid QColor means no colour,
  // which leaves the view's default.
  return columna >= 1 && columna <= columnas_ ? porColumna_[columna].*miembro : QColor();
}

void ModeloGrid::FijarColor(int columna, int fila, QColor Atributos::*miembro,
                            const QColor& color) {
  if (columna < 1 || columna > columnas_ || (fila >= 0 && !Valida(columna, fila))) return;
  AtributosDe(columna, fila).*miembro = color;
  if (fila >= 0) return CeldaCambiada(columna, fila);
  // A column colour clears the cells' own colours in that column, then signals the whole column at
  // once.
  for (int f = 1; f <= Filas(); ++f) celdas_[f - 1][columna - 1].atributos.*miembro = QColor();
  if (Filas() > 0) emit dataChanged(index(0, columna - 1), index(Filas() - 1, columna - 1));
}

QColor ModeloGrid::ColorFondo(int c, int f) const { return Color(c, f, &Atributos::fondo); }
QColor ModeloGrid::ColorTexto(int c, int f) const { return Color(c, f, &Atributos::letra); }
QColor ModeloGrid::ColorBorde(int c, int f) const { return Color(c, f, &Atributos::borde); }

void ModeloGrid::FijarColorFondo(int c, int f, const QColor& color) {
  FijarColor(c, f, &Atributos::fondo, color);
}
void ModeloGrid::FijarColorTexto(int c, int f, const QColor& color) {
  FijarColor(c, f, &Atributos::letra, color);
}
void ModeloGrid::FijarColorBorde(int c, int f, const QColor& color) {
  FijarColor(c, f, &Atributos::borde, color);
}

void ModeloGrid::FijarEditable(bool editable) { editable_ = editable; }

bool ModeloGrid::Editable(int columna, int fila) const {
  // Header cells, labels and static cells are never editable, and the two grid-wide switches
  // override every cell.
  return editable_ && !bloqueadas_ && Valida(columna, fila) &&
         Formato(columna, fila).tipo != TipoCelda::Estatico;
}

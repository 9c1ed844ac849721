#pragma once
// Window titles are drawn by the window manager in its title bar, which cuts a
// title longer than the window. A small dialog with a long title is kept wide
// enough to show it whole.
class QMessageBox;
class QWidget;

// The title in the bold face title bars use, and room for the bar's icon and
// buttons, all measured with the window's own font.
int AnchoParaTitulo(const QWidget& ventana);

// Keeps the window at least that wide; call it after the title is set.
void AnchoMinimoParaTitulo(QWidget& ventana);

// The same for a message box, which sizes itself from its layout when shown.
void AnchoMinimoParaTitulo(QMessageBox& caja);

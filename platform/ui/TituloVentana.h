#pragma once
// Window titles are drawn by the window manager in its title bar, which cuts a
// title longer than the window. A small dialog with a long title is kept wide
// enough to show it whole.
class QWidget;

// The title in the bold face title bars use, and room for the bar's icon and
// buttons, all measured with the window's own font.
int AnchoParaTitulo(const QWidget& ventana);

// Keeps the window at least that wide; call it once, after the title and the
// window's layout are set. Dialogs that size themselves from their layout (message
// and input boxes) get the width through the layout.
void AnchoMinimoParaTitulo(QWidget& ventana);

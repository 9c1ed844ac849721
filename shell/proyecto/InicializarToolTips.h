#pragma once
// The tooltip titles and texts of the project window's seven beam buttons.
class QWidget;

// Writes each button's title into its tag and its text into its tooltip, finding
// the buttons of `divuzProyecto` by their names (TxButton3, TxButton19, TxButton20,
// TxButton21, TxButton22, TxButton15, QorButton1). Run before PrepararToolTips,
// which takes the titles from the tags.
void InicializarToolTips(QWidget& divuzProyecto);

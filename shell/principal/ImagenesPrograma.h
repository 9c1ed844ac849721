#pragma once
// The program's own pictures, painted rather than shipped: the splash picture,
// the logo of the about box and the icons of the main window's tools.
#include <QIcon>
#include <QPixmap>
#include <QString>

class QStyle;

QPixmap ImagenSplash(const QSize& tamano);
QPixmap LogoPrograma(int lado);
QIcon IconoHerramienta(const QString& id, const QStyle* estilo);

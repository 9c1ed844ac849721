#pragma once
// The program's own pointer pictures for the beam views: the pan picture (a
// four-way arrow) while pan mode waits, and the drag picture (the same arrow held,
// its centre filled) while a pan drag is under way.
#include <QCursor>

// Qt::OpenHandCursor names the pan picture, Qt::ClosedHandCursor the drag picture.
QCursor CursorVista(Qt::CursorShape imagen);

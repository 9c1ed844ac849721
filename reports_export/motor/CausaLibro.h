#pragma once
// What the workbook library's error numbers mean, in Spanish: its own texts are
// English.
#include <xlsxwriter.h>

#include <QString>

QString CausaLibro(lxw_error error);

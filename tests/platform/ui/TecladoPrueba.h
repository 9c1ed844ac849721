#pragma once
// Typing as a user types, for tests that link Qt's test library.
#include <QString>
#include <QTest>
#include <QWidget>

// Types a text into a widget key by key, letters beyond ASCII included.
inline void Escriba(QWidget* w, const QString& texto) {
  for (const QChar ch : texto) {
    if (ch.unicode() < 128)
      QTest::keyClick(w, ch.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key(ch.toUpper().unicode()), QString(ch),
                          Qt::NoModifier);
  }
}

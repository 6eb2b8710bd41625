#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

// A double click as the window system delivers it: press, release, double click, release.
// (QTest::mouseDClick on a widget sends the double-click event alone, which item views take as
// a press on an index not pressed before.)
inline void doubleClick(QWidget* widget, const QPoint& pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

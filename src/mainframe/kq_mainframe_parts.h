#pragma once

class QWidget;

// The main window's widgets that have classes of their own, made through these hooks so that the
// window, its menu and the tray build whether or not those classes are there yet. Each hook gives
// null (or does nothing) until its class exists; the window then leaves that place empty.
namespace KQ_MainFrame_Parts {

// The personal header, in the top panel.
QWidget* createPersonInfo(QWidget* parent);
// The search bar, in the top panel.
QWidget* createSearchBar(QWidget* parent);
// The search result host: a free child of the window, placed over the tab bar and the pages.
QWidget* createSearchWidget(QWidget* parent);
// The dial pad: a top-level window without parent, created hidden; the main window deletes it.
QWidget* createDialWidget();
// Shows the feedback dialog (main menu and tray).
void showFeedback();

} // namespace KQ_MainFrame_Parts

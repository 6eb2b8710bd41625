#pragma once

#include "kq_common_qsswidget.h"

#include <QPoint>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class KQ_Contact_WTopBarMenu;

// The header of the contact list: the title, an add button that opens the enterprise-directory
// picker (at most one at a time) and a "more" button with the list menu.
class KQ_Contact_WTopBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Contact_WTopBar(QWidget* parent = nullptr);
    ~KQ_Contact_WTopBar() override;

    // Where the "more" menu opens, in the button's coordinates: 2 px right of a button w wide,
    // level with its top; to its left when a menu m wide would pass the desktop's right edge.
    static QPoint menuPosition(int buttonGlobalX, int w, int m, int desktopWidth);
    QDialog* etpDialog() const { return m_etpDialog; }

signals:
    void sigClickMenu(int value);

public slots:
    void slotAddButton();
    void slotMenuButton();

protected:
    virtual void initUi();
    virtual void retranslateUi();

private slots:
    void slotObjectDestroyed(QObject* object);
    void slotEtpDlgAccept();
    void slotEtpDlgRejected();

private:
    void applyRcsVersion();
    // Asks the picker's owner to dispose of it; the picker is forgotten when it is destroyed.
    void freeEtpDialog();

    QLabel* m_textLabel;
    QSpacerItem* m_spacer;
    QPushButton* m_addButton;
    QPushButton* m_menuButton;
    QHBoxLayout* m_rowLayout;
    KQ_Contact_WTopBarMenu* m_menu;
    QLabel* bottomLabel;
    QVBoxLayout* m_outerLayout;
    QDialog* m_etpDialog;
};

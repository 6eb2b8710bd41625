#pragma once

#include "kq_common_qsswidget.h"

#include <QColor>
#include <QFont>
#include <QString>

class QColorDialog;
class QHBoxLayout;
class QPushButton;
class KQ_IM_FontComboBox;

// The font panel above the input tool bar: family, size, bold, italic, underline and colour of
// the message editor's text. A choice is stored for the user at once and sent to this window's
// input panel; other windows take it when they are built again. Sent messages carry no font.
class KQ_IM_WFontWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFontWidget(QWidget* parent = nullptr);
    ~KQ_IM_WFontWidget() override;

    QFont currentFont() const { return m_font; }
    QColor currentColor() const { return m_color; }
    KQ_IM_FontComboBox* familyList() const { return m_fontComboBox; }
    KQ_IM_FontComboBox* sizeList() const { return m_fontSizeComboBox; }
    QPushButton* boldButton() const { return m_B; }
    QPushButton* italicButton() const { return m_I; }
    QPushButton* underlineButton() const { return m_U; }
    QPushButton* colorButton() const { return m_colorButton; }
    QColorDialog* colorDialog() const { return m_colorDialog; }

signals:
    void sigFontWidget(int);
    void sigSetImTextColor(QColor color);
    void sigSetImTextFont(QFont font);

public slots:
    // The controls show the current choice.
    void slotFontWidgetIsOpen();
    void slotFontWidget();
    void slotCurrentIndexChanged(QString text);
    void slotColorSelected(QColor color);

private:
    void initUi();
    void initConnections();
    void showButtonColor();
    void storeFont();

    QColorDialog* m_colorDialog = nullptr;
    KQ_IM_FontComboBox* m_fontSizeComboBox = nullptr;
    KQ_IM_FontComboBox* m_fontComboBox = nullptr;
    QPushButton* m_B = nullptr;
    QPushButton* m_I = nullptr;
    QPushButton* m_U = nullptr;
    QPushButton* m_colorButton = nullptr;
    QHBoxLayout* m_layout = nullptr;
    QFont m_font;
    QString m_family;
    QString m_size;
    QColor m_color;
};

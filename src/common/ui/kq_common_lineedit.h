#pragma once

#include <QLineEdit>

// A line edit that accepts input-method text (search bars, signature box, input dialogs, forms).
class KQ_COMMON_LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KQ_COMMON_LineEdit(QWidget* parent = nullptr);
    ~KQ_COMMON_LineEdit() override;
};

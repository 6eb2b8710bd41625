#pragma once

#include <QObject>
#include <QString>

// Chooses one of three default avatars for a person without a published avatar, from the
// person's address, in four sizes. Callers make a short-lived instance without parent.
class KQ_Common_Icon : public QObject
{
public:
    explicit KQ_Common_Icon(QObject* parent = nullptr);
    ~KQ_Common_Icon() override;

    // -2 to 2: the sum of the address's local 8-bit bytes (signed, at most one per character)
    // modulo 3, keeping the sign of the sum.
    int defaultAvatarIndex(QString address);

    // Size types: 0 the 20-pixel list avatar, 1 the small avatar, 2 the 60-pixel card avatar,
    // any other the 128-pixel card avatar. Index 0 and 1 have their own image; every other
    // index (negative ones too) the third.
    static QString defaultAvatarPath(int index, int sizeType);
};

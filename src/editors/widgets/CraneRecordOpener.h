#pragma once
// The crane record editors as this program's windows: the new-crane dialog
// and the record editor, each made for one use with `owner` as parent.
#include "editors/ICraneRecordOpener.h"

class QWidget;

class TCraneRecordOpener : public velmarond::ICraneRecordOpener
{
public:
    explicit TCraneRecordOpener(QWidget* owner = nullptr) : m_owner(owner) {}

    int NewCrane(const QString& manufacturer) override;
    bool EditCrane(int craneId) override;

private:
    QWidget* m_owner;
};

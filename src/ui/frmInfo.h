#pragma once
// The about box: the product logo with the program's version, the maker's
// web address and e-mail address as links, the copyright with the maker's
// name and address.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormInfo : public QDialog
{
    Q_OBJECT
public:
    // The maker's own data shown in the box.
    static const char* const kMakerEMail;
    static const char* const kMakerName;
    static const char* const kMakerStreet;
    static const char* const kMakerTown;

    explicit TFormInfo(QWidget* parent = nullptr);

    void Translate();
    // The box keeps its white design in every skin.
    void ApplyColors() {}

    void Label_HomepageClick();
    void Label_EMailClick();
    void bOKClick();

    QLabel* ImageLogo;
    QLabel* Image2;
    QLabel* lblVersion;
    QLabel* lblHomepage;
    QLabel* Label_Homepage;
    QLabel* lblEMail;
    QLabel* Label_EMail;
    QLabel* lblCopyright;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* bOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

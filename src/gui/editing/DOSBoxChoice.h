#pragma once

#include <QComboBox>

class TUseIni;
struct TStore;

// "DOSBox" on the profile's first page: the library's DOSBox, or another installation of this
// computer. The installations are looked for (and asked for their versions, once each) only when
// the list is opened, so an editor opens as fast as before.
class TDOSBoxChoice : public QComboBox {
    Q_OBJECT
public:
    TDOSBoxChoice(const TStore& store, QWidget* parent);

    void Load(const TUseIni& profile);
    void Store(TUseIni& profile) const;
    // The installation chosen; the library's default is named as such.
    QString Installation() const;

    void showPopup() override;

private:
    void add(const QString& installation, const QString& caption);

    const TStore& m_store;
    bool m_searched = false;
};

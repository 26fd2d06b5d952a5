#pragma once

#include "core/settings/Store.h"

#include <QProgressBar>
#include <QTimer>

#include <memory>

class TConfRewrite;

// The library's configurations written again for a new DOSBox while the window is used, shown as a
// bar in the status bar. Once all are written, the settings say which DOSBox they are written for,
// the user hears of those that could not be, and the bar goes.
class TConfRewriteProgress : public QProgressBar {
public:
    explicit TConfRewriteProgress(QWidget* parent = nullptr);
    ~TConfRewriteProgress() override;

    // Writes every configuration of the store again, for the store's DOSBox.
    void Start(const TStore& store);
    bool Running() const { return m_rewrite != nullptr; }

private:
    void follow();

    TStore m_store;
    std::unique_ptr<TConfRewrite> m_rewrite;
    QTimer m_timer;
};

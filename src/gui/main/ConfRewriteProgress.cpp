/*
 * Follows a rewrite of the library's configurations by polling it from a timer ten times a second.
 * Start() keeps a copy of the store, because follow() needs it again at the end to record the
 * DOSBox and to word the messages.
 */
#include "gui/main/ConfRewriteProgress.h"

#include "core/library/ConfRewrite.h"
#include "core/settings/ProgramSettings.h"
#include "gui/common/DOSBoxDetection.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/Interaction.h"
#include "gui/common/StatusReport.h"

TConfRewriteProgress::TConfRewriteProgress(QWidget* parent) : QProgressBar(parent) {
    setObjectName(QStringLiteral("pbConfRewrite"));
    setFormat(QStringLiteral("%v of %m"));
    setMaximumWidth(200);
    hide();
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { RunGuarded([this] { follow(); }); });
}

TConfRewriteProgress::~TConfRewriteProgress() = default; // a rewrite cut short stops after its file

void TConfRewriteProgress::Start(const TStore& store) {
    m_store = store;
    m_rewrite = std::make_unique<TConfRewrite>(store);
    setRange(0, m_rewrite->Total());
    setValue(0);
    show();
    ReportStatus(QStringLiteral("Writing the DOSBox configurations of your games for %1...").arg(store.DOSBox.Text()));
    m_timer.start();
}

void TConfRewriteProgress::follow() {
    setValue(m_rewrite->Done());
    if (!m_rewrite->Finished())
        return;
    m_timer.stop();
    hide();
    const QStringList failed = m_rewrite->Failed();
    // The failures are copied out above, since this destroys the rewrite that reports them. It
    // comes before the settings and the messages, so Running() is already false while a warning is
    // on screen.
    m_rewrite.reset();
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetConfsWrittenFor(m_store.DOSBox);
    settings.Save();
    ReportStatus(
        QStringLiteral("The DOSBox configurations of your games are written for %1.").arg(m_store.DOSBox.Text()));
    if (!failed.isEmpty())
        ShowText(TMsgKind::Warning, ConfsOutOfDateText(m_store, failed));
}

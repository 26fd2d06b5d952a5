#include "gui/common/StatusReport.h"

TStatusReport& TStatusReport::Instance() {
    // Lives as long as the process: windows come and go, the reports' sender stays.
    static TStatusReport* instance = new TStatusReport;
    return *instance;
}

void ReportStatus(const QString& text) { emit TStatusReport::Instance().Reported(text); }

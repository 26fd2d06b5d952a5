#pragma once

#include "MainActions.h"
#include "MainMenus.h"

#include <QMainWindow>

class QLabel;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class TGameListView;

// The library window: filter tree, game list, thumbnail strip, menus and toolbar.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);

    QAction* Action(const QString& name) const { return m_actions.Action(name); }
    TGameListView* GameList() const { return m_games; }
    const TMainMenus& Menus() const { return m_menus; }

    // Brings the window to the front, restoring it when minimized (a second start asks for this).
    void BringToFront();
    // The windows the language file describes, in the order they were made.
    void SetLanguageForms(const QList<QWidget*>& forms) { m_languageForms = forms; }

    // Sets every action's enabled state from the selection and what is shown.
    void UpdateActions();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout();
    void bindCommands();
    void FormShow();
    void FormHide();
    void applyStoredViews();
    void configureDOSBoxFolder();
    void writeLangDirValue();

    void aViewStyleListExecute();
    void aViewStyleIconsExecute();
    void aShowExtraInfoExecute();
    void aShowFilterTreeExecute();
    void aShowThumbsExecute();
    void aOpenManualExecute();
    void aSendEmailExecute();
    void aVisitForumExecute();
    void miCreateLangFileClick();

    TMainActions m_actions;
    TMainMenus m_menus;
    QSplitter* m_split = nullptr;
    QWidget* m_treePanel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QWidget* m_mainPanel = nullptr;
    TGameListView* m_games = nullptr;
    QTreeWidget* m_values = nullptr;
    QScrollArea* m_preview = nullptr;
    QList<QWidget*> m_languageForms;
    bool m_shownBefore = false;
};

#pragma once
// OptionsPanel: the conversion options of the main window (output type, resolution, play
// speed, whether a web page goes beside the movie, page range, output folder). It shows one record, the focused
// document's, and edits it as the user types: the number checks with their warnings, the page modes and the typing of
// page ranges. What concerns other records or the list it leaves to the window through its signals. The rules
// themselves are plain functions (optionrules.h). UI thread only.

#include "pagepress/documents/titeminfo.h"

#include <QWidget>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct NumberField;

namespace skin {
class TssSkinButton;
} // namespace skin

class OptionsPanel : public QWidget {
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* parent = nullptr);

    // The record the panel shows and edits (not owned; nullptr: none). Showing it is not
    // typing: nothing is stored and no signal is sent.
    void showRecord(TItemInfo* record);
    TItemInfo* shownRecord() const { return m_record; }

    // The page-mode commands: store the mode in the shown record and show it.
    void SetPageMode(PageMode mode);
    // Shows the record's page mode and pages; the pages edit is open in the range mode only.
    void ShowPageMode(const TItemInfo& record);

    // The check made at Convert: the edits' texts go into the shown record where they are
    // valid, and show the record's values again where they are not. Returns the page
    // selection stored, empty when the range mode holds nothing valid (then said in a box).
    QString ApplyOptions();

    // Shows a folder from its beginning (a long path is cut at its end, not its start).
    void showOutputFolder(const QString& folder);

    QComboBox* cboOutputType() const { return m_cboOutputType; }
    QLineEdit* edtResolution() const { return m_edtResolution; }
    QLineEdit* edtFramerate() const { return m_edtFramerate; }
    QCheckBox* chkWebPage() const { return m_chkWebPage; }
    QRadioButton* rbAllPages() const { return m_rbAllPages; }
    QRadioButton* rbPages() const { return m_rbPages; }
    QLineEdit* edtPages() const { return m_edtPages; }
    QLineEdit* edtOutputFolder() const { return m_edtOutputFolder; }
    skin::TssSkinButton* btnBrowes() const { return m_btnBrowes; }
    skin::TssSkinButton* btnOpen() const { return m_btnOpen; }

signals:
    // The user chose an output type; it belongs to every selected row.
    void outputTypeChosen(int32_t type);
    // The shown record's page selection changed (by typing or a page mode).
    void pagesChanged();

private:
    void createControls();
    QLabel* addLabel(const char* name, const QString& text, const QRect& geometry);
    QLabel* addHeading(const char* name, const QString& text, const QRect& geometry);

    void cboOutputTypeSelect();
    void UpdateFrameRateEnabled();
    void edtResolutionChange();
    void edtFramerateChange();
    void chkWebPageToggle(bool checked);
    // The common check of the two number edits; returns the value to store, if any.
    std::optional<int32_t> CheckNumberEdit(QLineEdit* edit, const NumberField& field);
    void edtPagesChange();
    void ShowOptions(const TItemInfo& record);

    QComboBox* m_cboOutputType;
    QLineEdit* m_edtResolution;
    QLineEdit* m_edtFramerate;
    QCheckBox* m_chkWebPage;
    QRadioButton* m_rbAllPages;
    QRadioButton* m_rbPages;
    QLineEdit* m_edtPages;
    QLineEdit* m_edtOutputFolder;
    skin::TssSkinButton* m_btnBrowes;
    skin::TssSkinButton* m_btnOpen;
    TItemInfo* m_record = nullptr;
};

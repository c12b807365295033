// What a screen reader finds in the main window: every edit named by its label (with the
// label-for relation), the list and the preview named, no names padded with blanks.

#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class Accessibility : public WindowTest {
protected:
    QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
    QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
    // The objects that label this one (the "labelled by" relation).
    QList<QObject*> labelsOf(QObject* object)
    {
        QList<QObject*> labels;
        for (const auto& [other, relation] : accessible(object)->relations(QAccessible::Label))
            labels.append(other->object());
        return labels;
    }
};

TEST_F(Accessibility, EveryEditIsNamedByItsLabel)
{
    struct Case {
        QWidget* edit;
        const char* name;  // nullptr: a combo box, named by the item it shows
        const char* label; // object name of the labelling label, or nullptr
    };
    const Case cases[] = {
        {options().cboOutputType(), nullptr, "lblOutputType"},
        {options().edtResolution(), "Resolution:", "lblResolution"},
        {options().edtFramerate(), "Play_Speed:", "TntLabel1"},
        {options().edtPages(), "Pages", nullptr},
        {options().edtOutputFolder(), "Output Folder:", "lblOutputFolder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        if (c.name) {
            EXPECT_EQ(nameOf(c.edit), c.name);
        }
        if (c.label) {
            const QList<QObject*> labels = labelsOf(c.edit);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->objectName(), c.label);
        }
    }
    // The table covers every edit of the window (a new one must be named too).
    const auto edits = window().findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits)
        EXPECT_FALSE(nameOf(edit).isEmpty()) << edit->objectName().toStdString();
    EXPECT_FALSE(accessible(options().edtPages())->text(QAccessible::Description).isEmpty());
}

TEST_F(Accessibility, ListPreviewAndEveryControlHaveNamesWithoutPadding)
{
    EXPECT_EQ(nameOf(&list()), "Documents");
    EXPECT_EQ(nameOf(preview().PanelPreview()), "Page preview");
    const auto widgets = window().findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(widget))
            continue;
        const QString name = nameOf(widget);
        EXPECT_EQ(name, name.trimmed()) << widget->objectName().toStdString();
    }
}

} // namespace

/*
 * Holds the steps the calculator pages share: list items built from tables, hover and mode-caption
 * updates, the multiply-by-factor compute, and the emptying of result fields. computeByTable turns
 * a list position into a table row and passes that row through factorFor and productText.
 * emptyResultsOnChange binds to a page's controls once, after the page has set its own handlers,
 * because it wraps whatever helper handlers exist at that moment.
 */
#include "calculators/page_pattern.h"

#include "ui/form.h"

#include <QList>

namespace calc {

QStringList sizeItems(const char* placeholder, std::span<const Factor> rows)
{
    QStringList items;
    // A null placeholder adds no item, so the rows then start at position 0.
    if (placeholder)
        items << QString::fromUtf8(placeholder);
    for (const Factor& row : rows)
        items << QString::fromUtf8(row.label);
    return items;
}

QStringList labels(std::span<const char* const> texts)
{
    QStringList items;
    for (const char* t : texts)
        items << QString::fromUtf8(t);
    return items;
}

QString currentCalculation(const QString& product) { return QStringLiteral("Текущий расчет: ") + product; }

void announce(Shell& shell, const ui::TabcPage& page, bool enableReportButton)
{
    // The button is enabled before the status line is written; passing false leaves the button as
    // it was.
    if (enableReportButton)
        shell.setReportButtonEnabled(true);
    shell.setStatusText(page.hoverText());
}

void setModeCaptions(int mode, std::initializer_list<ModeCaption> captions)
{
    for (const ModeCaption& c : captions)
        c.label->setCaption(QString::fromUtf8(mode == 0 ? c.mode0 : c.mode1));
}

void setModeCaptions(int mode, const ModeTexts& t, ui::TLabel* inputCaption, ui::TLabel* inputUnit,
                     ui::TLabel* resultCaption, ui::TLabel* resultUnit)
{
    setModeCaptions(mode, {{inputCaption, t.inputCaption[0], t.inputCaption[1]},
                           {inputUnit, t.inputUnit[0], t.inputUnit[1]},
                           {resultCaption, t.resultCaption[0], t.resultCaption[1]},
                           {resultUnit, t.resultUnit[0], t.resultUnit[1]}});
}

// Uses the same test as setModeCaptions: only 0 selects the forward factor, and every other value
// selects the inverse.
Real factorFor(int mode, const Factor& row) { return mode == 0 ? row.forward : row.inverse; }

QString productText(const ui::TEdit* input, Real factor, int precision)
{
    const Real value = ui::parseNumber(input->text());
    return ui::formatNumber(ui::mul(value, factor), precision);
}

void computeByTable(int mode, const ui::TComboBox* list, std::span<const Factor> rows, const ui::TEdit* input,
                    ui::TEdit* result, const QString& noChoice, int firstRowAt)
{
    computeByTable(mode, list, rows, input, result, noChoice, noChoice, firstRowAt);
}

void computeByTable(int mode, const ui::TComboBox* list, std::span<const Factor> rows, const ui::TEdit* input,
                    ui::TEdit* result, const QString& placeholderResult, const QString& noneResult, int firstRowAt)
{
    const int position = list->itemIndex();
    // With firstRowAt 1 and three rows: position 0 is the placeholder, positions 1 to 3 pick rows
    // 0 to 2, and position 4 or -1 (no selection) writes noneResult.
    const int row = position - firstRowAt;
    if (position >= 0 && row < 0) {
        result->setText(placeholderResult);
        return;
    }
    if (position < 0 || row >= int(rows.size())) {
        result->setText(noneResult);
        return;
    }
    // The input is parsed only here, after a row is known, and the product uses productText's
    // default precision.
    result->setText(productText(input, factorFor(mode, rows[row])));
}

void emptyResultsOnChange(QWidget* page, const ComputeFields& fields)
{
    QList<ui::TEdit*> results;
    for (const char* name : fields.results)
        results << ui::control<ui::TEdit>(page, name);
    // The lambda holds its own copy of the result list, so it stays valid after this function
    // returns.
    const auto empty = [results] {
        for (ui::TEdit* field : results)
            field->setText(QString());
    };
    for (const char* name : fields.reads) {
        QWidget* control = ui::findControl(page, QString::fromUtf8(name));
        Q_ASSERT_X(!results.contains(qobject_cast<ui::TEdit*>(control)), name, "a field the compute reads is no result");
        // Each connection uses the control itself as its context object, so it ends when that
        // control is destroyed. A control of any other type ends the program through qFatal.
        if (auto* edit = qobject_cast<ui::TEdit*>(control))
            QObject::connect(edit, &ui::TEdit::userChanged, edit, empty);
        else if (auto* list = qobject_cast<ui::TComboBox*>(control))
            QObject::connect(list, &ui::TComboBox::userChanged, list, empty);
        else if (auto* group = qobject_cast<ui::TRadioGroup*>(control))
            QObject::connect(group, &ui::TRadioGroup::userChanged, group, empty);
        else
            qFatal("%s on %s is no control a user changes", name, qPrintable(page->objectName()));
    }
    // A helper's handler runs first; an error in it ends the click before
    // anything is emptied.
    const auto after = [empty](ui::Handler& handler) {
        // Wraps the handler present now. A handler assigned to the helper later replaces the
        // wrapper and loses the emptying.
        handler = [own = handler, empty] {
            if (own)
                own();
            empty();
        };
    };
    for (const char* name : fields.helpers) {
        QWidget* helper = ui::findControl(page, QString::fromUtf8(name));
        if (auto* button = qobject_cast<ui::TButton*>(helper))
            after(button->OnClick);
        else if (auto* edit = qobject_cast<ui::TEdit*>(helper))
            after(edit->OnEnter);
        else
            qFatal("%s on %s is no helper", name, qPrintable(page->objectName()));
    }
}

void rebuildDependent(ui::TComboBox* list, const QStringList& sizes)
{
    list->clearItems();
    list->addListItem(QString::fromUtf8(kNoChoice));
    for (const QString& s : sizes)
        list->addListItem(s);
}

}  // namespace calc

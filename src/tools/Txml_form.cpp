#include "tools/Txml_form.h"

Txml_form::Txml_form(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("xml_form")); }

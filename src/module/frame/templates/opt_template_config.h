#pragma once

class QWidget;
class ViewTemplates;

/// Lets the operator rename and delete his entries and choose his default, stores what he did and loads the list
/// again. True when he changed anything. Errors are shown, not raised.
bool OrganiseTemplates(QWidget* owner, ViewTemplates& templates);

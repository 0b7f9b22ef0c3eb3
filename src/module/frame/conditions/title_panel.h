#pragma once

class QLabel;
class QWidget;

/// The band across the top of a query dialog: its title in bold above a line of detail.
QWidget* TitlePanel(QLabel* title, QLabel* detail);

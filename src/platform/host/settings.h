#pragma once

#include <QString>

#include <optional>

/// The system parameters that several areas read. One that a single area reads is named in that area's params.h.
namespace param {
constexpr int InstructionLocking = 10502; ///< "0" off
constexpr int RightsLevel = 40112;        ///< data rights are held per 1 fund, 2 asset unit, 3 portfolio
constexpr int ShowInvestType = 40301;
constexpr int FundTerm = 60077;
constexpr int CompanyTerm = 61020;
constexpr int PortfolioTerm = 61057;
constexpr int AutoRefreshAllowed = 61153;
constexpr int MinRefreshSeconds = 61154;
constexpr int ClickQuotes = 63037;
} // namespace param

enum class ConfigScope { Operator, AllOperators };

class Settings
{
public:
    virtual ~Settings() = default;
    virtual std::optional<QString> Parameter(int number) = 0;

    /// The operator's own entry, else the one for all operators.
    virtual std::optional<QString> Config(const QString& section, const QString& key) = 0;
    virtual void SetConfig(const QString& section, const QString& key, const QString& value, ConfigScope scope) = 0;

    /// Removes the entry of every operator.
    virtual void DeleteConfig(const QString& section, const QString& key) = 0;
};

// A numbered system parameter, read afresh each time; the fallback when it is not set or not of that kind.
QString GetSysParameter(int number, const QString& fallback = {});
int GetSysParameterInt(int number, int fallback = 0);
double GetSysParameterFloat(int number, double fallback = 0);
bool GetSysParameterBool(int number, bool fallback = false);

/// The installation's word for a fund.
QString GetRepFundStr();

// The operator configuration. An entry that is empty reads as the fallback.
QString vxGetOpConfig(const QString& section, const QString& key, const QString& fallback = {});
void vxSetOpConfig(const QString& section, const QString& key, const QString& value,
                   ConfigScope scope = ConfigScope::Operator);
void vxDelOpConfig(const QString& section, const QString& key);

/// The same store, addressed by key first: `OpConfigure(name)[section]` is `vxGetOpConfig(section, name)`.
class OpConfigure
{
public:
    explicit OpConfigure(QString key) : key(std::move(key)) {}

    QString operator[](const QString& section) const { return vxGetOpConfig(section, key); }
    void Write(const QString& section, const QString& value, ConfigScope scope = ConfigScope::Operator) const
    {
        vxSetOpConfig(section, key, value, scope);
    }

private:
    QString key;
};

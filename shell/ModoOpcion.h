// Where an option routine shows its value and whether it changes it first.
// The same routine serves the options screen, the main menu's quick icons and,
// for the voices, the table window.
#pragma once

enum ModoOpcion : int {
    MostrarEnOpciones = 0,
    CambiarEnOpciones = 1,
    MostrarEnMenu = 2,
    CambiarEnMenu = 3,
    MostrarEnMesa = 4,
    CambiarEnMesa = 5,
};

constexpr bool CambiaValor(ModoOpcion modo)
{
    return modo == CambiarEnOpciones || modo == CambiarEnMenu || modo == CambiarEnMesa;
}
constexpr bool EnPantallaOpciones(ModoOpcion modo)
{
    return modo == MostrarEnOpciones || modo == CambiarEnOpciones;
}
constexpr bool EnMenu(ModoOpcion modo)
{
    return modo == MostrarEnMenu || modo == CambiarEnMenu;
}
constexpr bool EnMesa(ModoOpcion modo)
{
    return modo == MostrarEnMesa || modo == CambiarEnMesa;
}

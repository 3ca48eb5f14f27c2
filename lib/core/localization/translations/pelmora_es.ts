<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="alert_unsent_cancel">
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message id="alert_unsent_continue">
        <source>CONTINUE</source>
        <translation>CONTINUE</translation>
    </message>
    <message id="alert_unsent_text">
        <source>The order includes products that haven't been placed yet.
If you continue, they will be lost</source>
        <translation>The order includes products that haven't been placed yet.&#13;If you continue, they will be lost</translation>
    </message>
    <message id="alert_unsent_title">
        <source>Unsent products</source>
        <translation>Unsent products</translation>
    </message>
    <message id="appTitle">
        <source>Pelmora POS</source>
        <translation>Pelmora POS</translation>
    </message>
    <message id="app_init">
        <source>Initialize app</source>
        <translation>Inicializar aplicación</translation>
    </message>
    <message id="app_settings_auto_add">
        <source>Auto add product to order</source>
        <translation>Auto add product to order</translation>
    </message>
    <message id="app_settings_auto_add_extras">
        <source>When there are no multiple sizes</source>
        <translation>When there are no product's extras</translation>
    </message>
    <message id="app_settings_auto_payment_back_to_categories">
        <source>Back to table categories</source>
        <translation>Back to table categories</translation>
    </message>
    <message id="app_settings_auto_payment_redirect">
        <source>On complete partial Dine in payment</source>
        <translation>On complete partial Dine in payment</translation>
    </message>
    <message id="app_settings_auto_payment_stay_in_order">
        <source>Stay on the table until the order is repaid</source>
        <translation>Stay on the table until the order is repaid</translation>
    </message>
    <message id="app_settings_inactive">
        <source>Inactive</source>
        <translation>Disable</translation>
    </message>
    <message id="app_settings_invoice_printer">
        <source>Select invoice printer</source>
        <translation>Seleccionar impresora de facturas</translation>
    </message>
    <message id="app_settings_partial_payment">
        <source>Enable partial payment</source>
        <translation>Partial payment</translation>
    </message>
    <message id="app_settings_place_order_back_to_categories">
        <source>Return to table categories</source>
        <translation>Return to table categories</translation>
    </message>
    <message id="app_settings_place_order_redirect">
        <source>Dine in: On place order</source>
        <translation>Dine in: On place order</translation>
    </message>
    <message id="app_settings_place_order_stay">
        <source>Stay on order</source>
        <translation>Stay on order</translation>
    </message>
    <message id="app_view_settings">
        <source>App view settings</source>
        <translation>Configuración de vista de la aplicación</translation>
    </message>
    <message id="appbar_catalogue">
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message id="appbar_order">
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message id="appbar_order_actions">
        <source>Order actions</source>
        <translation>Acciones de la orden</translation>
    </message>
    <message id="appbar_takeaway">
        <source>Takeaway</source>
        <translation>Para llevar</translation>
    </message>
    <message id="appbar_takeaway_catalogue">
        <source>Takeaway: Catalogue</source>
        <translation>Para llevar: Catálogo</translation>
    </message>
    <message id="appbar_takeaway_onhold">
        <source>Takeaway: On Hold</source>
        <translation>Para llevar: En espera</translation>
    </message>
    <message id="appbar_takeaway_order">
        <source>Takeaway: Order</source>
        <translation>Para llevar: Orden</translation>
    </message>
    <message id="category_font_size">
        <source>Category font size</source>
        <translation>Tamaño de fuente de categoría</translation>
    </message>
    <message id="category_font_weight">
        <source>Category font weight</source>
        <translation>Category font weight</translation>
    </message>
    <message id="category_uppercase">
        <source>Use uppercase in category</source>
        <translation>Use uppercase in category</translation>
    </message>
    <message id="category_w">
        <source>Category width</source>
        <translation>Ancho de categoría</translation>
    </message>
    <message id="default_mode">
        <source>Default mode: </source>
        <translation>Default mode: </translation>
    </message>
    <message id="drawer_api_url">
        <source>CHANGE API URL</source>
        <translation>CAMBIAR API URL</translation>
    </message>
    <message id="drawer_app_reset">
        <source>APP RESET</source>
        <translation>APP RESET</translation>
    </message>
    <message id="drawer_app_settings">
        <source>APP SETTINGS</source>
        <translation>CONFIGURACIÓN DE LA APLICACIÓN</translation>
    </message>
    <message id="drawer_language">
        <source>LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message id="drawer_languages">
        <source>LANGUAGES</source>
        <translation>IDIOMAS</translation>
    </message>
    <message id="drawer_logout">
        <source>LOG OUT</source>
        <translation>CERRAR SESIÓN</translation>
    </message>
    <message id="drawer_menu_editor">
        <source>MENU EDITOR</source>
        <translation>MENU EDITOR</translation>
    </message>
    <message id="drawer_reset">
        <source>RESET APP</source>
        <translation>RESTABLECER APLICACIÓN</translation>
    </message>
    <message id="drawer_reset_action">
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message id="drawer_reset_text">
        <source>You are about to delete all the application settings&#13;
and restore it to its original state.</source>
        <translation>Vas a eliminar todas las configuraciones de la&#13;
aplicación y restablecerla a su estado original.</translation>
    </message>
    <message id="drawer_settings">
        <source>VIEW SETTINGS</source>
        <translation>VIEW SETTINGS</translation>
    </message>
    <message id="drawer_theme">
        <source>THEME</source>
        <translation>TEMA</translation>
    </message>
    <message id="drawer_theme_dark">
        <source>DARK</source>
        <translation>OSCURO</translation>
    </message>
    <message id="drawer_theme_light">
        <source>LIGHT</source>
        <translation>CLARO</translation>
    </message>
    <message id="error_action">
        <source>This action cannot be completed</source>
        <translation>This action cannot be completed</translation>
    </message>
    <message id="extras_font_size">
        <source>Extras font size</source>
        <translation>Tamaño de fuente de extras</translation>
    </message>
    <message id="fiscal_report">
        <source>Daily Fiscal Report</source>
        <translation>Daily Fiscal Report</translation>
    </message>
    <message id="init_api_not_valid">
        <source>API URL is not valid</source>
        <translation>La API URL no es válida</translation>
    </message>
    <message id="init_new_api">
        <source>New API URL</source>
        <translation>Nueva API URL</translation>
    </message>
    <message id="init_select_address">
        <source>Select address</source>
        <translation>Seleccionar dirección</translation>
    </message>
    <message id="init_select_api_address">
        <source>Select API address</source>
        <translation>Seleccionar dirección de API</translation>
    </message>
    <message id="init_url_validation">
        <source>URL Validation</source>
        <translation>URL Validation</translation>
    </message>
    <message id="item_font_size">
        <source>Item font size</source>
        <translation>Tamaño de fuente de producto</translation>
    </message>
    <message id="item_font_weight">
        <source>Item font weight</source>
        <translation>Item font weight</translation>
    </message>
    <message id="item_icon_size">
        <source>Item icon size</source>
        <translation>Tamaño de icono de producto</translation>
    </message>
    <message id="item_uppercase">
        <source>Use uppercase in product</source>
        <translation>Use uppercase in product</translation>
    </message>
    <message id="item_w">
        <source>Item width</source>
        <translation>Ancho de producto</translation>
    </message>
    <message id="left_col_w">
        <source>Left column width</source>
        <translation>Ancho de columna izquierda</translation>
    </message>
    <message id="nav_font_size">
        <source>Navigation font size</source>
        <translation>Tamaño de fuente de navegación</translation>
    </message>
    <message id="navbar_catalogue">
        <source>CATALOGUE</source>
        <translation>CATÁLOGO</translation>
    </message>
    <message id="navbar_order">
        <source>ORDER</source>
        <translation>ORDEN</translation>
    </message>
    <message id="navbar_order_actions">
        <source>ACTIONS</source>
        <translation>ACCIONES</translation>
    </message>
    <message id="navbar_order_onhold">
        <source>ON HOLD</source>
        <translation>EN ESPERA</translation>
    </message>
    <message id="navbar_tables">
        <source>TABLES</source>
        <translation>MESAS</translation>
    </message>
    <message id="no_results">
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message id="order_alter_receipt_confirm_message">
        <source>Do you really want to alter to invoice this receipt;&#13;
This action cannot be undone</source>
        <translation>Do you really want to alter to invoice this receipt;&#13;
This action cannot be undone</translation>
    </message>
    <message id="order_cancel_receipt_confirm_message">
        <source>Do you really want to delete this receipt;&#13;
This action cannot be undone</source>
        <translation>Do you really want to delete this receipt;&#13;
This action cannot be undone</translation>
    </message>
    <message id="order_info">
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message id="order_item_size">
        <source>Order item size</source>
        <translation>Tamaño de artículo de la orden</translation>
    </message>
    <message id="order_reprint_receipt_confirm_message">
        <source>Do you really want to reprint this receipt;</source>
        <translation>Do you really want to reprint this receipt;</translation>
    </message>
    <message id="receipt_type_aay">
        <source>Self-Delivery Receipt</source>
        <translation>Recibo de Auto-Entrega</translation>
    </message>
    <message id="receipt_type_aep">
        <source>Return Receipt</source>
        <translation>Recibo de Devolución</translation>
    </message>
    <message id="receipt_type_alp">
        <source>Retail Receipt</source>
        <translation>Recibo de Venta al Por Menor</translation>
    </message>
    <message id="receipt_type_asa">
        <source>Self-Delivery Cancellation Document</source>
        <translation>Documento de Cancelación de Auto-Entrega</translation>
    </message>
    <message id="receipt_type_ati">
        <source>Cancellation Invoice</source>
        <translation>Factura de Cancelación</translation>
    </message>
    <message id="receipt_type_dap">
        <source>Dispatch Note</source>
        <translation>Nota de Envío</translation>
    </message>
    <message id="receipt_type_dp">
        <source>Order Slip</source>
        <translation>Boleto de Pedido</translation>
    </message>
    <message id="receipt_type_eas">
        <source>Special Cancellation Document</source>
        <translation>Documento de Cancelación Especial</translation>
    </message>
    <message id="receipt_type_pti">
        <source>Credit Invoice</source>
        <translation>Factura de Crédito</translation>
    </message>
    <message id="receipt_type_tim">
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message id="receipts">
        <source>Receipts</source>
        <translation>Recibos</translation>
    </message>
    <message id="receipts_alter">
        <source>ALTER</source>
        <translation>ALTER</translation>
    </message>
    <message id="receipts_date">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="receipts_filters">
        <source>SEARCH FILTERS</source>
        <translation>SEARCH FILTERS</translation>
    </message>
    <message id="receipts_invoice">
        <source>INV</source>
        <translation>INV</translation>
    </message>
    <message id="receipts_no_results">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="receipts_receipt">
        <source>RECEIPT</source>
        <translation>RECEIPT</translation>
    </message>
    <message id="receipts_receipt_date">
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message id="receipts_receipt_net_price">
        <source>NET PRICE</source>
        <translation>NET PRICE</translation>
    </message>
    <message id="receipts_receipt_num">
        <source>RECEIPT NUM.</source>
        <translation>RECEIPT NUM.</translation>
    </message>
    <message id="receipts_receipt_order_type">
        <source>ORDER TYPE</source>
        <translation>ORDER TYPE</translation>
    </message>
    <message id="receipts_receipt_payment_type">
        <source>PAYMENT METHOD</source>
        <translation>PAYMENT METHOD</translation>
    </message>
    <message id="receipts_receipt_total">
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message id="receipts_receipt_vat_price">
        <source>VAT PRICE</source>
        <translation>VAT PRICE</translation>
    </message>
    <message id="receipts_reprint">
        <source>REPRINT</source>
        <translation>REPRINT</translation>
    </message>
    <message id="receipts_search">
        <source>SEARCH</source>
        <translation>SEARCH</translation>
    </message>
    <message id="receipts_select_date">
        <source>Select day</source>
        <translation>Select day</translation>
    </message>
    <message id="receipts_type">
        <source>Receipt type</source>
        <translation>Receipt type</translation>
    </message>
    <message id="reports">
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message id="revenue_by_user">
        <source>Revenue by user</source>
        <translation>Revenue by user</translation>
    </message>
    <message id="right_col_w">
        <source>Right column width</source>
        <translation>Ancho de columna derecha</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="select_date">
        <source>Select date</source>
        <translation>Select date</translation>
    </message>
    <message id="selected_date">
        <source>Selected date</source>
        <translation>Selected date</translation>
    </message>
    <message id="tool_cashier_deposit_action">
        <source>DEPOSIT</source>
        <translation>DEPOSIT</translation>
    </message>
    <message id="tool_cashier_deposit_cancel">
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
    <message id="tool_cashier_deposit_fail">
        <source>Deposit action failed</source>
        <translation>La acción de depósito falló</translation>
    </message>
    <message id="tool_cashier_deposit_success">
        <source>Deposit action completed</source>
        <translation>Acción de depósito completada</translation>
    </message>
    <message id="tool_cashier_deposit_title">
        <source>CASHIER DEPOSIT</source>
        <translation>CASHIER DEPOSIT</translation>
    </message>
    <message id="tool_cashier_deposit_title_nav">
        <source>Cashier deposit</source>
        <translation>Cashier deposit</translation>
    </message>
    <message id="tool_endofshift_body">
        <source>Do you really want to end your shift?</source>
        <translation>Do you really want to end your shift?</translation>
    </message>
    <message id="tool_endofshift_no">
        <source>CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message id="tool_endofshift_title">
        <source>End of shift</source>
        <translation>End of shift</translation>
    </message>
    <message id="tool_endofshift_yes">
        <source>END SHIFT</source>
        <translation>End shift</translation>
    </message>
    <message id="tool_friscal_report_print">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="tool_friscal_report_print_fail">
        <source>Printing failed</source>
        <translation>Printing failed</translation>
    </message>
    <message id="tool_friscal_report_print_success">
        <source>Printing completed</source>
        <translation>Printing completed</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message id="warning_payment_amount">
        <source>Amount not acceptable</source>
        <translation>Amount not acceptable</translation>
    </message>
    <message id="warning_unsent">
        <source>This action cannot be done&#13;
Your order includes unsent products!</source>
        <translation>This action cannot be done because&#13;
your order contains unsent products!</translation>
    </message>
    <message id="wrong_pin">
        <source>Invalid pin code</source>
        <translation>Código PIN no válido</translation>
    </message>
    <message id="dinein_actions">
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message id="dinein_catalogue">
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message id="dinein_order">
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message id="dinein_tables">
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message id="message_order_saved">
        <source>Order saved</source>
        <translation>Orden guardada</translation>
    </message>
    <message id="message_product_added">
        <source>Product added</source>
        <translation>Producto añadido</translation>
    </message>
    <message id="message_product_updated">
        <source>Product updated</source>
        <translation>Producto actualizado</translation>
    </message>
    <message id="no_products_added">
        <source>No products added in order</source>
        <translation>No products added in order</translation>
    </message>
    <message id="onhold_pending">
        <source>PENDING</source>
        <translation>PENDIENTE</translation>
    </message>
    <message id="onhold_takeaway_orders">
        <source>TAKEAWAY ORDERS</source>
        <translation>ÓRDENES PARA LLEVAR</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message id="order_balance">
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message id="order_before_discount">
        <source>Price before discount</source>
        <translation>Price before discount</translation>
    </message>
    <message id="order_cap">
        <source>ORDER</source>
        <translation>ORDEN</translation>
    </message>
    <message id="order_comments">
        <source>Order comments</source>
        <translation>Comentarios de la orden</translation>
    </message>
    <message id="order_comments_caps">
        <source>ORDER COMMENTS</source>
        <translation>COMENTARIOS DE LA ORDEN</translation>
    </message>
    <message id="order_customer">
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message id="order_delete_confirm_message">
        <source>Do you really want to delete order;&#13;
This action cannot be undone.</source>
        <translation>¿Realmente desea eliminar la orden;&#13;
Esta acción no se puede deshacer.</translation>
    </message>
    <message id="order_destroy_confirm_message">
        <source>Do you really want to destroy order;&#13;
This action cannot be undone.</source>
        <translation>Do you really want to destroy order;&#13;
This action cannot be undone.</translation>
    </message>
    <message id="order_dicsount">
        <source>Order discount</source>
        <translation>Descuento de la orden</translation>
    </message>
    <message id="order_name">
        <source>Order name</source>
        <translation>Nombre de la orden</translation>
    </message>
    <message id="order_no_info">
        <source>No info available</source>
        <translation>No hay información disponible</translation>
    </message>
    <message id="order_no_products_added">
        <source>No products added in order</source>
        <translation>No se han añadido productos a la orden</translation>
    </message>
    <message id="order_number">
        <source>Order number</source>
        <translation>Número de orden</translation>
    </message>
    <message id="order_number_daily">
        <source>Order number (day)</source>
        <translation>Número de orden (día)</translation>
    </message>
    <message id="order_number_of_persons">
        <source>Number of persons</source>
        <translation>Número de personas</translation>
    </message>
    <message id="order_number_of_products">
        <source>Number of products</source>
        <translation>Número de productos</translation>
    </message>
    <message id="order_place_items">
        <source>PLACE ITEMS</source>
        <translation>ENVIAR PRODUCTOS</translation>
    </message>
    <message id="order_table">
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message id="order_total">
        <source>Order total</source>
        <translation>Total de la orden</translation>
    </message>
    <message id="order_total_title">
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message id="order_type_update">
        <source>UPDATE ORDER TYPE</source>
        <translation>UPDATE ORDER TYPE</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message id="paid_items">
        <source>PAID</source>
        <translation>PAGADOS</translation>
    </message>
    <message id="plate_order_not_found">
        <source>Plate order not found</source>
        <translation>No se encontró el orden de platos</translation>
    </message>
    <message id="product_allergens">
        <source>Allergens</source>
        <translation>Alérgenos</translation>
    </message>
    <message id="product_categories">
        <source>PRODUCT CATEGORIES</source>
        <translation>CATEGORÍAS DE PRODUCTOS</translation>
    </message>
    <message id="product_comments">
        <source>COMMENTS</source>
        <translation>COMENTARIOS</translation>
    </message>
    <message id="product_extra">
        <source>EXTRAS</source>
        <translation>EXTRAS</translation>
    </message>
    <message id="product_may_contain">
        <source>May contains</source>
        <translation>Puede contener</translation>
    </message>
    <message id="product_options">
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message id="product_order_type">
        <source>ORDER TYPE</source>
        <translation>TIPO DE ORDEN</translation>
    </message>
    <message id="product_plate_order">
        <source>PLATE ORDER</source>
        <translation>ORDEN DE PLATOS</translation>
    </message>
    <message id="product_pricelist">
        <source>ORDER TYPE</source>
        <translation>ORDER TYPE</translation>
    </message>
    <message id="product_sizes">
        <source>SIZES</source>
        <translation>TAMAÑOS</translation>
    </message>
    <message id="product_tag">
        <source>TAG</source>
        <translation>ETIQUETA</translation>
    </message>
    <message id="products">
        <source>PRODUCTS</source>
        <translation>PRODUCTOS</translation>
    </message>
    <message id="request_deletion">
        <source>Deletion request</source>
        <translation>Solicitud de eliminación</translation>
    </message>
    <message id="request_order_type">
        <source>Order type update request</source>
        <translation>Solicitud de cambio de tipo de orden</translation>
    </message>
    <message id="request_plate_order">
        <source>Plate order update request</source>
        <translation>Solicitud de cambio de orden de platos</translation>
    </message>
    <message id="request_update">
        <source>Product update request</source>
        <translation>Solicitud de actualización de producto</translation>
    </message>
    <message id="select_plate_order">
        <source>Select plate order</source>
        <translation>Seleccionar orden de platos</translation>
    </message>
    <message id="select_product_category">
        <source>Select product category</source>
        <translation>Seleccionar categoría de productos</translation>
    </message>
    <message id="select_products">
        <source>Select products</source>
        <translation>Seleccionar productos</translation>
    </message>
    <message id="select_table_category">
        <source>Select table category</source>
        <translation>Seleccionar categoría de mesas</translation>
    </message>
    <message id="selected_product">
        <source>Selected product</source>
        <translation>Producto seleccionado</translation>
    </message>
    <message id="selected_products">
        <source>Selected products</source>
        <translation>Productos seleccionados</translation>
    </message>
    <message id="selected_products_modal_title" numerus="yes">
        <source>ACTIONS FOR %n PRODUCTS</source>
        <translation>
            <numerusform>ACCIONES PARA %n PRODUCTO</numerusform>
            <numerusform>ACCIONES PARA %n PRODUCTOS</numerusform>
        </translation>
    </message>
    <message id="selected_products_title" numerus="yes">
        <source>%n selected products</source>
        <translation>
            <numerusform>%n producto seleccionado</numerusform>
            <numerusform>%n productos seleccionados</numerusform>
        </translation>
    </message>
    <message id="sent_items">
        <source>SENT</source>
        <translation>ENVIADOS</translation>
    </message>
    <message id="sorting_order">
        <source>SORTING</source>
        <translation>ORDENAR</translation>
    </message>
    <message id="sorting_plate">
        <source>by plate order</source>
        <translation>por orden de platos</translation>
    </message>
    <message id="sorting_status">
        <source>by status</source>
        <translation>por estado</translation>
    </message>
    <message id="sorting_tag">
        <source>by tag</source>
        <translation>por etiqueta</translation>
    </message>
    <message id="sorting_time">
        <source>by time</source>
        <translation>por hora</translation>
    </message>
    <message id="table_available">
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message id="table_categories">
        <source>TABLE CATEGORIES</source>
        <translation>CATEGORÍAS DE MESAS</translation>
    </message>
    <message id="tables">
        <source>TABLES</source>
        <translation>MESAS</translation>
    </message>
    <message id="tag_help_text">
        <source>Type and press comma (,) or period (.)</source>
        <translation>Escriba y pulse coma (,) o punto (.)</translation>
    </message>
    <message id="tag_hint">
        <source>Add tag</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message id="tag_update">
        <source>UPDATE TAG</source>
        <translation>ACTUALIZAR ETIQUETA</translation>
    </message>
    <message id="takeaway_abandon">
        <source>ABANDON ORDER</source>
        <translation>ABANDON ORDER</translation>
    </message>
    <message id="takeaway_callname">
        <source>Callname</source>
        <translation>Nombre para llamar</translation>
    </message>
    <message id="takeaway_catalogue">
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message id="takeaway_destroy">
        <source>DESTROY ORDER</source>
        <translation>DESTROY ORDER</translation>
    </message>
    <message id="takeaway_hold">
        <source>HOLD</source>
        <translation>RETENER</translation>
    </message>
    <message id="takeaway_hold_list_title">
        <source>On hold orders</source>
        <translation>Órdenes en espera</translation>
    </message>
    <message id="takeaway_new">
        <source>NEW</source>
        <translation>NUEVA</translation>
    </message>
    <message id="takeaway_new_create">
        <source>CREATE NEW</source>
        <translation>CREAR NUEVA</translation>
    </message>
    <message id="takeaway_new_create_mobile">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="takeaway_new_info">
        <source>Current order will be lost.&#13;
Do you want to continue?</source>
        <translation>La orden actual se perderá.&#13;
¿Desea continuar?</translation>
    </message>
    <message id="takeaway_new_no">
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message id="takeaway_on_hold">
        <source>On Hold</source>
        <translation>En espera</translation>
    </message>
    <message id="takeaway_order">
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message id="takeaway_recall">
        <source>RECALL</source>
        <translation>RECUPERAR</translation>
    </message>
    <message id="to_be_sent">
        <source>TO BE SENT</source>
        <translation>POR ENVIAR</translation>
    </message>
    <message id="action_add">
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message id="action_back">
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
    <message id="action_cancel">
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message id="action_cancel_order">
        <source>CANCEL ORDER</source>
        <translation>CANCELAR ORDEN</translation>
    </message>
    <message id="action_cancel_receipt">
        <source>CANCEL RECEIPT</source>
        <translation>CANCELAR RECIBO</translation>
    </message>
    <message id="action_change">
        <source>CHANGE</source>
        <translation>CAMBIAR</translation>
    </message>
    <message id="action_checkout">
        <source>CHECKOUT</source>
        <translation>COBRAR</translation>
    </message>
    <message id="action_close">
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message id="action_company">
        <source>COMPANY</source>
        <translation>EMPRESA</translation>
    </message>
    <message id="action_customer_create">
        <source>CREATE CUSTOMER</source>
        <translation>CREAR CLIENTE</translation>
    </message>
    <message id="action_customer_link">
        <source>LINK CUSTOMER</source>
        <translation>VINCULAR CLIENTE</translation>
    </message>
    <message id="action_delete">
        <source>DELETE</source>
        <translation>ELIMINAR</translation>
    </message>
    <message id="action_delete_order">
        <source>DELETE ORDER</source>
        <translation>ELIMINAR ORDEN</translation>
    </message>
    <message id="action_hold">
        <source>HOLD</source>
        <translation>RETENER</translation>
    </message>
    <message id="action_individual">
        <source>INDIVIDUAL</source>
        <translation>INDIVIDUAL</translation>
    </message>
    <message id="action_merge_order">
        <source>MERGE</source>
        <translation>UNIR</translation>
    </message>
    <message id="action_num_of_persons">
        <source>NUMBER OF PERSONS</source>
        <translation>NÚMERO DE PERSONAS</translation>
    </message>
    <message id="action_order_analysis">
        <source>ORDER ANALYSIS</source>
        <translation>ORDER ANALYSIS</translation>
    </message>
    <message id="action_order_analysis_fail">
        <source>Order analysis action failed</source>
        <translation>Order analysis action failed</translation>
    </message>
    <message id="action_order_analysis_success">
        <source>Order analysis action has been sent</source>
        <translation>Order analysis action has been sent</translation>
    </message>
    <message id="action_order_discount">
        <source>ORDER DISCOUNT</source>
        <translation>DESCUENTO DE ORDEN</translation>
    </message>
    <message id="action_order_type">
        <source>ORDER TYPE</source>
        <translation>TIPO DE ORDEN</translation>
    </message>
    <message id="action_partial_payment">
        <source>PARTIAL PAYMENT</source>
        <translation>PAGO PARCIAL</translation>
    </message>
    <message id="action_paso">
        <source>PASS</source>
        <translation>PASE</translation>
    </message>
    <message id="action_plate_order">
        <source>PLATE ORDER</source>
        <translation>ORDEN DE PLATOS</translation>
    </message>
    <message id="action_product_discount">
        <source>DISCOUNT</source>
        <translation>DESCUENTO</translation>
    </message>
    <message id="action_receipt_lang">
        <source>RECEIPT LANGUAGE</source>
        <translation>IDIOMA DEL RECIBO</translation>
    </message>
    <message id="action_split_order">
        <source>SPLIT</source>
        <translation>DIVIDIR</translation>
    </message>
    <message id="action_table_name">
        <source>TABLE NAME</source>
        <translation>NOMBRE DE MESA</translation>
    </message>
    <message id="action_tag">
        <source>UPDATE TAGS</source>
        <translation>ACTUALIZAR ETIQUETAS</translation>
    </message>
    <message id="action_transfer_order">
        <source>MOVE</source>
        <translation>MOVER</translation>
    </message>
    <message id="action_update">
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message id="actions_for" numerus="yes">
        <source>Actions for %n products</source>
        <translation>
            <numerusform>Acciones para %n producto</numerusform>
            <numerusform>Acciones para %n productos</numerusform>
        </translation>
    </message>
    <message id="alert_user_exists">
        <source>User already exists</source>
        <translation>User already exists</translation>
    </message>
    <message id="alert_customer_saved_not_linked">
        <source>The customer was saved but not linked to the order</source>
        <translation>El cliente se guardó pero no se vinculó al pedido</translation>
    </message>
    <message id="company">
        <source>COMPANY</source>
        <translation>EMPRESA</translation>
    </message>
    <message id="copy_from_tax_office">
        <source>Copy data from tax office</source>
        <translation>Copiar datos de la agencia tributaria</translation>
    </message>
    <message id="customer_address">
        <source>ADDRESS</source>
        <translation>DIRECCIÓN</translation>
    </message>
    <message id="customer_address_area">
        <source>AREA</source>
        <translation>ZONA</translation>
    </message>
    <message id="customer_address_bell">
        <source>BELL</source>
        <translation>TIMBRE</translation>
    </message>
    <message id="customer_address_city">
        <source>CITY</source>
        <translation>CIUDAD</translation>
    </message>
    <message id="customer_address_country">
        <source>COUNTRY</source>
        <translation>PAÍS</translation>
    </message>
    <message id="customer_address_floor">
        <source>FLOOR</source>
        <translation>PISO</translation>
    </message>
    <message id="customer_address_postalcode">
        <source>POSTAL CODE</source>
        <translation>CÓDIGO POSTAL</translation>
    </message>
    <message id="customer_address_street">
        <source>STREET</source>
        <translation>CALLE</translation>
    </message>
    <message id="customer_address_street_number">
        <source>STREET NUMBER</source>
        <translation>NÚMERO</translation>
    </message>
    <message id="customer_address_title">
        <source>ADDRESS TITLE</source>
        <translation>TÍTULO DE LA DIRECCIÓN</translation>
    </message>
    <message id="customer_average_amount">
        <source>AVERAGE SPENT AMOUNT</source>
        <translation>AVERAGE SPENT AMOUNT</translation>
    </message>
    <message id="customer_branch">
        <source>BRANCH</source>
        <translation>BRANCH</translation>
    </message>
    <message id="customer_comments">
        <source>COMMENTS</source>
        <translation>COMENTARIOS</translation>
    </message>
    <message id="customer_company_activity">
        <source>ACTIVITY</source>
        <translation>ACTIVIDAD</translation>
    </message>
    <message id="customer_company_address">
        <source>COMPANY ADDRESS</source>
        <translation>DIRECCIÓN DE LA EMPRESA</translation>
    </message>
    <message id="customer_company_info">
        <source>COMPANY INFO</source>
        <translation>DATOS DE LA EMPRESA</translation>
    </message>
    <message id="customer_company_name">
        <source>COMPANY NAME</source>
        <translation>NOMBRE DE LA EMPRESA</translation>
    </message>
    <message id="customer_company_tax_office">
        <source>TAX OFFICE</source>
        <translation>OFICINA TRIBUTARIA</translation>
    </message>
    <message id="customer_company_vat">
        <source>VAT NUMBER</source>
        <translation>NIF</translation>
    </message>
    <message id="customer_edit">
        <source>EDIT CUSTOMER</source>
        <translation>EDIT CUSTOMER</translation>
    </message>
    <message id="customer_first_name">
        <source>FIRST NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message id="customer_info">
        <source>CUSTOMER INFO</source>
        <translation>DATOS DEL CLIENTE</translation>
    </message>
    <message id="customer_invoice">
        <source>Issue invoice</source>
        <translation>Issue invoice</translation>
    </message>
    <message id="customer_last_name">
        <source>LAST NAME</source>
        <translation>APELLIDOS</translation>
    </message>
    <message id="customer_last_visit">
        <source>LAST VISIT</source>
        <translation>LAST VISIT</translation>
    </message>
    <message id="customer_last_visit_amount">
        <source>LAST VISIT AMOUNT</source>
        <translation>LAST VISIT AMOUNT</translation>
    </message>
    <message id="customer_member_card">
        <source>MEMBER'S CARD</source>
        <translation>TARJETA DE SOCIO</translation>
    </message>
    <message id="customer_mobile">
        <source>MOBILE</source>
        <translation>MÓVIL</translation>
    </message>
    <message id="customer_phone">
        <source>PHONE</source>
        <translation>TELÉFONO</translation>
    </message>
    <message id="customer_total_visits">
        <source>NUMBER OF VISITS</source>
        <translation>NUMBER OF VISITS</translation>
    </message>
    <message id="dinein_actions_cap">
        <source>ACTIONS</source>
        <translation>ACCIONES</translation>
    </message>
    <message id="dinein_title">
        <source>Dine in</source>
        <translation>Dine in</translation>
    </message>
    <message id="discount_apply">
        <source>APPLY DISCOUNT</source>
        <translation>APLICAR DESCUENTO</translation>
    </message>
    <message id="discount_list">
        <source>AVAILABLE DISCOUNTS</source>
        <translation>DESCUENTOS DISPONIBLES</translation>
    </message>
    <message id="discount_no_rights_order">
        <source>You do not have permission to perform this action</source>
        <translation>No tiene permiso para realizar esta acción</translation>
    </message>
    <message id="discount_no_rights_product">
        <source>You do not have permission to perform this action</source>
        <translation>No tiene permiso para realizar esta acción</translation>
    </message>
    <message id="discount_order">
        <source>ORDER DISCOUNT</source>
        <translation>DESCUENTO DE ORDEN</translation>
    </message>
    <message id="discount_product">
        <source>PRODUCT DISCOUNT</source>
        <translation>DESCUENTO DE PRODUCTO</translation>
    </message>
    <message id="discount_selected" numerus="yes">
        <source>%n selected products</source>
        <translation>
            <numerusform>%n producto seleccionado</numerusform>
            <numerusform>%n productos seleccionados</numerusform>
        </translation>
    </message>
    <message id="individual">
        <source>INDIVIDUAL</source>
        <translation>INDIVIDUAL</translation>
    </message>
    <message id="message_discount_cannot_be_applied">
        <source>Discount cannot be applied</source>
        <translation>No se puede aplicar el descuento</translation>
    </message>
    <message id="message_split_cannot_be_applied">
        <source>Action cannot be executed.&#13;
The discount exceeds the order amount.</source>
        <translation>No se puede ejecutar la acción.&#13;
El descuento excede el monto de la orden.</translation>
    </message>
    <message id="payment_amount">
        <source>PAYMENT AMOUNT</source>
        <translation>IMPORTE DEL PAGO</translation>
    </message>
    <message id="payment_completed">
        <source>Payment completed!</source>
        <translation>¡Pago completado!</translation>
    </message>
    <message id="payment_continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="payment_error">
        <source>Something went wrong. Try again</source>
        <translation>Something went wrong. Try again</translation>
    </message>
    <message id="payment_failed">
        <source>Payment failed</source>
        <translation>Payment failed</translation>
    </message>
    <message id="payment_history_date">
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message id="payment_history_total">
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message id="payment_manually">
        <source>CONFIRM PAYMENT</source>
        <translation>CONFIRM PAYMENT</translation>
    </message>
    <message id="payment_method">
        <source>PAYMENT METHOD</source>
        <translation>PAYMENT METHOD</translation>
    </message>
    <message id="payment_methods">
        <source>PAYMENT METHODS</source>
        <translation>MÉTODOS DE PAGO</translation>
    </message>
    <message id="payment_now">
        <source>PAY NOW</source>
        <translation>PAY NOW</translation>
    </message>
    <message id="payment_partial_payment">
        <source>PARTIAL PAYMENT</source>
        <translation>PAGO PARCIAL</translation>
    </message>
    <message id="payment_partial_payment_amount">
        <source>PARTIAL PAYMENT AMOUNT</source>
        <translation>IMPORTE DEL PAGO PARCIAL</translation>
    </message>
    <message id="payment_payment">
        <source>PAYMENT</source>
        <translation>PAGO</translation>
    </message>
    <message id="payment_processing">
        <source>Processing payment...</source>
        <translation>Processing payment...</translation>
    </message>
    <message id="payment_select_pos">
        <source>SELECT POS</source>
        <translation>SELECT POS</translation>
    </message>
    <message id="payment_select_terminal">
        <source>Select terminal</source>
        <translation>Select terminal</translation>
    </message>
    <message id="payment_title_amount">
        <source>AMOUNT</source>
        <translation>AMOUNT</translation>
    </message>
    <message id="payment_title_change">
        <source>CHANGE</source>
        <translation>CHANGE</translation>
    </message>
    <message id="payment_title_due">
        <source>DUE</source>
        <translation>DUE</translation>
    </message>
    <message id="payment_title_history">
        <source>HISTORY</source>
        <translation>HISTORIAL</translation>
    </message>
    <message id="payment_title_paid">
        <source>PAID</source>
        <translation>PAID</translation>
    </message>
    <message id="payment_title_tip">
        <source>TIP</source>
        <translation>TIP</translation>
    </message>
    <message id="payment_title_total">
        <source>DUE</source>
        <translation>DUE</translation>
    </message>
    <message id="results_text" numerus="yes">
        <source>Found %n results for </source>
        <translation>
            <numerusform>Se encontró %n resultado para </numerusform>
            <numerusform>Se encontraron %n resultados para </numerusform>
        </translation>
    </message>
    <message id="search_customer">
        <source>Customer search</source>
        <translation>Búsqueda de cliente</translation>
    </message>
    <message id="select_invoice_language">
        <source>Select invoice language</source>
        <translation>Seleccionar idioma de la factura</translation>
    </message>
    <message id="split_current">
        <source>CURRENT TABLE</source>
        <translation>MESA ACTUAL</translation>
    </message>
    <message id="split_error">
        <source>Use MOVE to transfer all products</source>
        <translation>Use MOVE to transfer all products</translation>
    </message>
    <message id="split_select_table">
        <source>SELECT TABLE</source>
        <translation>SELECCIONAR MESA</translation>
    </message>
    <message id="split_title">
        <source>SPLIT</source>
        <translation>DIVIDIR</translation>
    </message>
    <message id="transfer_mark_as_available">
        <source>Mark as available</source>
        <translation>Marcar como disponible</translation>
    </message>
    <message id="transfer_title">
        <source>MOVE</source>
        <translation>MOVER</translation>
    </message>
    <message id="vat_search">
        <source>VAT search</source>
        <translation>Búsqueda por NIF</translation>
    </message>
</context>
</TS>
